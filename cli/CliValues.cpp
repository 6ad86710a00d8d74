#include "cli/CliValues.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

QString tCliValues::Number(long double pValue)
{
    return QString::number(double(pValue), 'g', 10);
}

long double tCliValues::ParseNumber(const QString &pText, const QString &pWhat)
{
    QString text = pText.trimmed();
    if (!text.contains(u'.'))
        text.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        throw eCliUsageError(QStringLiteral("%1: \"%2\" is not a number").arg(pWhat, pText));
    return value;
}

QString tCliValues::Date(tDateTime pValue)
{
    return DateOf(pValue).toString(QStringLiteral("yyyy-MM-dd"));
}

tDateTime tCliValues::ParseDate(const QString &pText, const QString &pWhat)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch match = pattern.match(pText.trimmed());
    tDateTime result = 0;
    if (!match.hasMatch() ||
        !TryEncodeDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), result))
        throw eCliUsageError(QStringLiteral("%1: \"%2\" is not a date yyyy-mm-dd").arg(pWhat, pText));
    return result;
}

QString tCliValues::TimeOfDay(tDateTime pValue)
{
    return TimeOf(pValue).toString(QStringLiteral("HH:mm:ss"));
}

QString tCliValues::LogDuration(bool pOn, int pHours, int pMinutes, int pSeconds)
{
    if (!pOn)
        return QStringLiteral("off");
    return QStringLiteral("%1:%2:%3").arg(pHours).arg(pMinutes, 2, 10, QChar(u'0')).arg(pSeconds, 2, 10, QChar(u'0'));
}

QString tCliValues::LogAutoStart(bool pOn, tDateTime pTime)
{
    return pOn ? TimeOfDay(pTime) : QStringLiteral("off");
}

tDateTime tCliValues::ParseTimeOfDay(const QString &pText, const QString &pWhat)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QRegularExpressionMatch match = pattern.match(pText.trimmed());
    tDateTime result = 0;
    if (!match.hasMatch() ||
        !TryEncodeTime(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), 0, result))
        throw eCliUsageError(QStringLiteral("%1: \"%2\" is not a time of day hh:mm:ss").arg(pWhat, pText));
    return result;
}

std::optional<bool> tCliValues::ParseSwitch(const QString &pText)
{
    const QString text = pText.trimmed().toLower();
    if (text == u"on" || text == u"yes" || text == u"true")
        return true;
    if (text == u"off" || text == u"no" || text == u"false")
        return false;
    return std::nullopt;
}

eCliUsageError tCliValues::ChoiceError(const QString &pWhat, const QString &pText, const QStringList &pChoices)
{
    return eCliUsageError(QStringLiteral("%1: \"%2\" is not one of %3").arg(pWhat, pText, pChoices.join(u", ")));
}
