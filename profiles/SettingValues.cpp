#include "profiles/SettingValues.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

QString tSettingValues::Number(long double pValue)
{
    return QString::number(double(pValue), 'g', 10);
}

long double tSettingValues::ParseNumber(const QString &pText, const QString &pWhat)
{
    QString text = pText.trimmed();
    if (!text.contains(u'.'))
        text.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        throw eSettingValueError(QStringLiteral("%1: \"%2\" is not a number").arg(pWhat, pText));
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
        throw eSettingValueError(QStringLiteral("%1: \"%2\" is not a date yyyy-mm-dd").arg(pWhat, pText));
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
        throw eSettingValueError(QStringLiteral("%1: \"%2\" is not a time of day hh:mm:ss").arg(pWhat, pText));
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
    return eSettingValueError(QStringLiteral("%1: \"%2\" is not one of %3").arg(pWhat, pText, pChoices.join(u", ")));
}

int tSettingValues::ParseWhole(const QString &pText, int pMin, int pMax, const QString &pWhat)
{
    bool ok = false;
    const qlonglong value = pText.trimmed().toLongLong(&ok);
    if (!ok || value < pMin || value > pMax)
        throw eSettingValueError(QStringLiteral("%1: \"%2\" is not a whole number from %3 to %4")
                                     .arg(pWhat, pText)
                                     .arg(pMin)
                                     .arg(pMax));
    return int(value);
}
