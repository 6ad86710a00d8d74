#include "ui/common/SettingTexts.h"

#include "core/DateTime.h"
#include "hardware/devices/InstrumentTexts.h"
#include "ui/common/LocaleNumber.h"

#include <QAbstractButton>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

tSettingKind KindOf(const tSetting &pSetting)
{
    return pSetting.Tesmo ? pSetting.Tesmo.Kind : pSetting.Vorla.Kind;
}

// A number as the catalogue spells it (with a point).
std::optional<long double> CatalogueNumber(const QString &pText)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(pText.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "on" and "off" as words; nothing for any other text.
std::optional<QString> SwitchWord(const QString &pText)
{
    if (pText == u"on")
        return tSettingTexts::tr("Ein");
    if (pText == u"off")
        return tSettingTexts::tr("Aus");
    return std::nullopt;
}

// What follows "on" or "off" of a switch, or a switch's value alone: a number in the user's language, a logger
// duration with four places of hours as the Logger page shows it, a time of day as it is.
QString SwitchValue(const QString &pText)
{
    if (const auto number = CatalogueNumber(pText))
        return tLocaleNumber::Shortest(*number);
    static const QRegularExpression duration(QStringLiteral("^(\\d{1,4}):(\\d\\d):(\\d\\d)$"));
    if (const QRegularExpressionMatch match = duration.match(pText); match.hasMatch())
        return QStringLiteral("%1:%2:%3").arg(match.captured(1), 4, QChar(u'0')).arg(match.captured(2), match.captured(3));
    return pText;
}

} // namespace

QString tSettingTexts::Label(const tSetting &pSetting)
{
    return QCoreApplication::translate("tSetting", pSetting.Label);
}

QString tSettingTexts::Label(const QString &pKey)
{
    const tSetting *setting = tSetting::Find(pKey);
    return setting ? Label(*setting) : pKey;
}

void tSettingTexts::ShowLabels(std::initializer_list<std::pair<QWidget *, const char *>> pControls)
{
    for (const auto &[control, key] : pControls) {
        if (auto *box = qobject_cast<QAbstractButton *>(control)) {
            box->setText(Label(QLatin1String(key)));
            continue;
        }
        for (QLabel *label : control->parentWidget()->findChildren<QLabel *>())
            if (label->buddy() == control)
                label->setText(Label(QLatin1String(key)));
    }
}

QString tSettingTexts::Value(const tSetting &pSetting, const QString &pValue)
{
    switch (KindOf(pSetting)) {
    case tSettingKind::Choice:
        if (const auto word = SwitchWord(pValue))
            return *word;
        if (const char *word = pSetting.Word(pValue))
            return QCoreApplication::translate("tSetting", word);
        return tInstrumentTexts::Shown(pValue);
    case tSettingKind::Unit:
        return tInstrumentTexts::Shown(pValue);
    case tSettingKind::Number:
        if (const auto number = CatalogueNumber(pValue))
            return tLocaleNumber::Shortest(*number);
        return pValue;
    case tSettingKind::UnitValue: {
        const qsizetype blank = pValue.indexOf(u' ');
        const auto number = CatalogueNumber(pValue.left(blank));
        if (!number)
            return pValue;
        return blank < 0 ? tLocaleNumber::Shortest(*number)
                         : tLocaleNumber::Shortest(*number) + u' ' + tInstrumentTexts::Shown(pValue.mid(blank + 1));
    }
    case tSettingKind::UserUnit: {
        const qsizetype colon = pValue.lastIndexOf(u':');
        const auto factor = colon < 0 ? std::nullopt : CatalogueNumber(pValue.mid(colon + 1));
        if (!factor)
            return pValue;
        return tr("%1, Faktor %2").arg(pValue.left(colon), tLocaleNumber::Shortest(*factor));
    }
    case tSettingKind::Switch: {
        const qsizetype blank = pValue.indexOf(u' ');
        const auto word = SwitchWord(blank < 0 ? pValue : pValue.left(blank));
        if (!word)
            return SwitchValue(pValue);
        return blank < 0 ? *word : tr("%1 (%2)").arg(*word, SwitchValue(pValue.mid(blank + 1)));
    }
    case tSettingKind::Date: {
        const QDate date = QDate::fromString(pValue, Qt::ISODate);
        return date.isValid() ? QLocale().toString(date, LocaleDatePattern()) : pValue;
    }
    case tSettingKind::Time:
    case tSettingKind::Text:
        return pValue;
    }
    return pValue;
}

QString tSettingTexts::Refusal(const QString &pKey, const QString &pMessage)
{
    const QString label = Label(pKey);
    if (label == pKey || !pMessage.startsWith(pKey))
        return pMessage;
    // "user-unit-1" is no beginning of "user-unit-10", nor "tag" of "tags".
    const QChar next = pMessage.size() > pKey.size() ? pMessage[pKey.size()] : QChar(u' ');
    if (next.isLetterOrNumber() || next == u'-')
        return pMessage;
    return label + pMessage.mid(pKey.size());
}

long double tSettingTexts::Number(const char *pKey, const QString &pText)
{
    const QString key = QLatin1String(pKey);
    try {
        return tSettingValues::ParseNumber(pText, key);
    } catch (const eSettingValueError &error) {
        throw eSettingValueError(Refusal(key, error.Message()));
    }
}

bool tSettingTexts::IsNumber(const QString &pText)
{
    try {
        tSettingValues::ParseNumber(pText, QString());
        return true;
    } catch (const eSettingValueError &) {
        return false;
    }
}

void tSettingTexts::UseLocaleNumbers()
{
    tSettingValues::SetShownNumbers([](long double pValue) { return tLocaleNumber::Shortest(pValue); });
}
