#include "profiles/SettingValues.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cmath>

QString tSettingValues::Number(long double pValue)
{
    return QString::number(double(pValue), 'g', 10);
}

namespace {
std::atomic<QString (*)(long double)> gShownNumber{nullptr};
}

QString tSettingValues::ShownNumber(long double pValue)
{
    const auto shown = gShownNumber.load();
    return shown ? shown(pValue) : Number(pValue);
}

void tSettingValues::SetShownNumbers(QString (*pNumber)(long double))
{
    gShownNumber = pNumber;
}

long double tSettingValues::ParseNumber(const QString &pText, const QString &pWhat)
{
    QString text = pText.trimmed();
    if (!text.contains(u'.'))
        text.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: \"%2\" ist keine Zahl").arg(pWhat, pText));
    return value;
}

QString tSettingValues::Date(tDateTime pValue)
{
    return DateOf(pValue).toString(QStringLiteral("yyyy-MM-dd"));
}

tDateTime tSettingValues::ParseDate(const QString &pText, const QString &pWhat)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch match = pattern.match(pText.trimmed());
    tDateTime result = 0;
    if (!match.hasMatch() ||
        !TryEncodeDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), result))
        throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: \"%2\" ist kein Datum der Form yyyy-mm-dd").arg(pWhat, pText));
    return result;
}

QString tSettingValues::TimeOfDay(tDateTime pValue)
{
    return TimeOf(pValue).toString(QStringLiteral("HH:mm:ss"));
}

QString tSettingValues::LogDuration(bool pOn, int pHours, int pMinutes, int pSeconds)
{
    if (!pOn)
        return QStringLiteral("off");
    return QStringLiteral("%1:%2:%3").arg(pHours).arg(pMinutes, 2, 10, QChar(u'0')).arg(pSeconds, 2, 10, QChar(u'0'));
}

QString tSettingValues::LogAutoStart(bool pOn, tDateTime pTime)
{
    return pOn ? TimeOfDay(pTime) : QStringLiteral("off");
}

tDateTime tSettingValues::ParseTimeOfDay(const QString &pText, const QString &pWhat)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QRegularExpressionMatch match = pattern.match(pText.trimmed());
    tDateTime result = 0;
    if (!match.hasMatch() ||
        !TryEncodeTime(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), 0, result))
        throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: \"%2\" ist keine Uhrzeit der Form hh:mm:ss").arg(pWhat, pText));
    return result;
}

std::optional<bool> tSettingValues::ParseSwitch(const QString &pText)
{
    const QString text = pText.trimmed().toLower();
    if (text == u"on" || text == u"yes" || text == u"true")
        return true;
    if (text == u"off" || text == u"no" || text == u"false")
        return false;
    return std::nullopt;
}

eSettingValueError tSettingValues::ChoiceError(const QString &pWhat, const QString &pText, const QStringList &pChoices)
{
    return eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: \"%2\" ist keiner der Werte %3").arg(pWhat, pText, pChoices.join(u", ")));
}

int tSettingValues::ParseWhole(const QString &pText, int pMin, int pMax, const QString &pWhat)
{
    bool ok = false;
    const qlonglong value = pText.trimmed().toLongLong(&ok);
    if (!ok || value < pMin || value > pMax)
        throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: \"%2\" ist keine ganze Zahl von %3 bis %4")
                                     .arg(pWhat, pText)
                                     .arg(pMin)
                                     .arg(pMax));
    return int(value);
}

std::pair<QString, long double> tSettingValues::ParseUserUnit(const QString &pText, int pMaxNameLength,
                                                              const QString &pWhat)
{
    const qsizetype colon = pText.lastIndexOf(u':');
    if (colon < 0)
        throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: \"%2\" hat nicht die Form NAME:FAKTOR").arg(pWhat, pText));
    const QString unitName = pText.left(colon).trimmed();
    const long double factor = ParseNumber(pText.mid(colon + 1), pWhat);
    // The instrument's commands separate their fields by ';': a name with one would split its command.
    if (unitName.contains(u';'))
        throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: der Name \"%2\" darf kein \";\" "
                                                                 "enthalten (es trennt die Felder eines Befehls)").arg(pWhat, unitName));
    const QRegularExpression printable(QStringLiteral("^[\\x21-\\x7E]{1,%1}$").arg(pMaxNameLength));
    if (!printable.match(unitName).hasMatch())
        throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: der Name \"%2\" muss 1 bis %3 Zeichen "
                                                                 "haben (ASCII, ohne Leerzeichen)").arg(pWhat, unitName).arg(pMaxNameLength));
    if (factor <= 0)
        throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: der Faktor muss größer als 0 sein").arg(pWhat));
    return {unitName, factor};
}

void tSettingValues::CheckInRange(long double pValue, long double pLow, long double pHigh, const QString &pUnit,
                                  const QString &pWhat)
{
    const long double slack = 1e-9L * std::max({1.0L, std::fabs(pLow), std::fabs(pHigh)});
    if (pValue < pLow - slack || pValue > pHigh + slack)
        throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: %2 %3 liegt außerhalb des "
                                                                               "Messbereichs des Sensors (%4 bis %5 %3)")
                                     .arg(pWhat, ShownNumber(pValue), pUnit, ShownNumber(pLow), ShownNumber(pHigh)));
}
