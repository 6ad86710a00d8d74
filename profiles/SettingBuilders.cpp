#include "profiles/SettingBuilders.h"

#include "services/VersionNumber.h"

namespace SettingBuilders {

// "VALUE" or "VALUE UNIT"; the unit only when given.
std::pair<long double, QString> SplitValueAndUnit(const QString &pText, const QString &pWhat)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([-+0-9.,eE]+)\\s*(.*?)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(pText);
    if (!match.hasMatch())
        throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: \"%2\" ist keine Zahl mit oder ohne Einheit").arg(pWhat, pText));
    return {tSettingValues::ParseNumber(match.captured(1), pWhat), match.captured(2)};
}

// Two amounts agree when they differ by no more than one in the seventh significant digit: the instruments give
// their values to seven significant digits, so 0.5 bar read back after a change to psi is 7.251887 psi.
bool SameAmount(long double pA, long double pB)
{
    return std::fabs(double(pA - pB)) <= 1e-6 * std::max(std::fabs(double(pA)), std::fabs(double(pB)));
}

// How the instrument writes dates: written together with the date the instrument holds (it has no command of its
// own).
tFamilySetting<tVorla> VorlaDateFormat()
{
    const QString name = QStringLiteral("date-format");
    tFamilySetting<tVorla> s;
    s.Kind = tSettingKind::Choice;
    s.Choices = ChoiceList(VorlaDateFormatPatterns);
    s.Read = [](tVorla &d) {
        tVorlaDateFormat format{};
        d.GetDate(format);
        return EnumName(VorlaDateFormatPatterns, format);
    };
    s.Check = [=](const QString &pValue) {
        return EnumName(VorlaDateFormatPatterns,
                        tSettingValues::ParseChoice<tVorlaDateFormat>(VorlaDateFormatPatterns, pValue, name));
    };
    s.Write = [=](tVorla &d, const QString &pValue) {
        const auto format = tSettingValues::ParseChoice<tVorlaDateFormat>(VorlaDateFormatPatterns, pValue, name);
        tVorlaDateFormat current{};
        const tDateTime date = d.GetDate(current);
        d.SetDate(format, date);
    };
    return s;
}

// The instrument's date, written in the date format the instrument uses (so its display keeps that format).
tFamilySetting<tVorla> VorlaDate()
{
    tFamilySetting<tVorla> s;
    s.Kind = tSettingKind::Date;
    s.Read = [](tVorla &d) {
        tVorlaDateFormat format{};
        return tSettingValues::Date(d.GetDate(format));
    };
    s.Check = [](const QString &pValue) {
        if (pValue.trimmed().compare(u"today", Qt::CaseInsensitive) == 0)
            return QStringLiteral("today");
        return tSettingValues::Date(tSettingValues::ParseDate(pValue, QStringLiteral("date")));
    };
    s.Write = [](tVorla &d, const QString &pValue) {
        const QDate today = QDate::currentDate();
        const tDateTime date = pValue.trimmed().compare(u"today", Qt::CaseInsensitive) == 0
                                   ? EncodeDate(today.year(), today.month(), today.day())
                                   : tSettingValues::ParseDate(pValue, QStringLiteral("date"));
        tVorlaDateFormat format{};
        d.GetDate(format);
        d.SetDate(format, date);
    };
    return s;
}

tFamilySetting<tVorla> VorlaTime()
{
    tFamilySetting<tVorla> s;
    s.Kind = tSettingKind::Time;
    s.Read = [](tVorla &d) { return tSettingValues::TimeOfDay(d.GetTime()); };
    s.Check = [](const QString &pValue) {
        if (pValue.trimmed().compare(u"now", Qt::CaseInsensitive) == 0)
            return QStringLiteral("now");
        return tSettingValues::TimeOfDay(tSettingValues::ParseTimeOfDay(pValue, QStringLiteral("time")));
    };
    s.Write = [](tVorla &d, const QString &pValue) {
        const QTime current = QTime::currentTime();
        const bool now = pValue.trimmed().compare(u"now", Qt::CaseInsensitive) == 0;
        const tDateTime time = now ? EncodeTime(current.hour(), current.minute(), current.second(), 0)
                                   : tSettingValues::ParseTimeOfDay(pValue, QStringLiteral("time"));
        d.SetTime(time);
    };
    return s;
}

tFamilySetting<tVorla> VorlaTag()
{
    tFamilySetting<tVorla> s;
    s.Kind = tSettingKind::Text;
    s.MaxLength = 16;
    s.Read = [](tVorla &d) {
        QString tag = d.GetTagName();
        // Padded with zero bytes to 16 characters.
        tag.replace(QChar(u'\0'), QChar(u' '));
        return tag.trimmed();
    };
    s.Check = [](const QString &pValue) {
        static const QRegularExpression printable(QStringLiteral("^[\\x20-\\x7E]{0,16}$"));
        if (!printable.match(pValue).hasMatch())
            throw eSettingValueError(QCoreApplication::translate("tSettingValues", "tag: \"%1\" darf höchstens 16 Zeichen haben (ASCII)").arg(pValue));
        return pValue;
    };
    s.Write = [](tVorla &d, const QString &pValue) { d.SetTagName(pValue); };
    return s;
}

// Whether pFirmware is pMinimum or newer; an unreadable version counts as new enough (the instrument decides).
bool FirmwareAtLeast(const QString &pFirmware, const QString &pMinimum)
{
    if (pMinimum.isEmpty() || pFirmware.trimmed().isEmpty())
        return true;
    try {
        return tVersionNumber(pFirmware).CompareTo(tVersionNumber(pMinimum)) >= 0;
    } catch (const eException &) {
        return true;
    }
}

} // namespace SettingBuilders
