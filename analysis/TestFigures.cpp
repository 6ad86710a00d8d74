#include "analysis/TestFigures.h"

#include "core/DateTime.h"
#include "export/LogValueLists.h"

#include <QLocale>

#include <cmath>

namespace
{
// Error readings named one by one in the figures; more are counted.
constexpr int cNamedErrors = 5;
// Decimals a figure is ever written with.
constexpr int cMostDecimals = 10;

// A number with at most pDecimals decimals, without trailing zeros (seconds with their fractions).
QString WithoutTrailingZeros(double pSeconds, int pDecimals)
{
    QString text = QLocale().toString(pSeconds, 'f', pDecimals);
    if (pDecimals > 0) {
        const QChar point = QLocale().decimalPoint().at(0);
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(1);
    }
    return text;
}

// A span as h:mm:ss with pDecimals fractions of the second.
QString Clock(double pSeconds, int pDecimals)
{
    if (pDecimals == 0)
        return DurationText(pSeconds);
    const double scale = std::pow(10.0, pDecimals);
    const qint64 units = qRound64(std::max(0.0, pSeconds) * scale);
    const qint64 whole = units / qint64(scale);
    return DurationText(double(whole)) + QLocale().decimalPoint() +
           QStringLiteral("%1").arg(units % qint64(scale), pDecimals, 10, QLatin1Char('0'));
}
} // namespace

QString tTestFigures::Number(double pValue, int pDecimals)
{
    return QLocale().toString(pValue, 'f', pDecimals);
}

QString tTestFigures::Plain(double pValue)
{
    // Twelve significant digits at most: a sum's binary noise ("0,1000000001") is no digit of the figure.
    int decimals = cMostDecimals;
    if (pValue != 0 && std::isfinite(pValue))
        decimals = std::clamp(11 - int(std::floor(std::log10(std::abs(pValue)))), 0, cMostDecimals);
    return WithoutTrailingZeros(pValue, decimals);
}

QString tTestFigures::Precise(double pValue, int pDecimals)
{
    int decimals = pDecimals;
    if (pValue != 0 && std::isfinite(pValue))
        decimals = std::clamp(1 - int(std::floor(std::log10(std::abs(pValue)))), pDecimals, cMostDecimals);
    return Number(pValue, decimals);
}

std::pair<QString, QString> tTestFigures::Distinct(double pFirst, double pSecond, int pDecimals)
{
    int decimals = pDecimals;
    while (decimals < cMostDecimals && pFirst != pSecond && Number(pFirst, decimals) == Number(pSecond, decimals))
        ++decimals;
    return {Number(pFirst, decimals), Number(pSecond, decimals)};
}

QString tTestFigures::Duration(double pSeconds)
{
    if (pSeconds < 59.9995)
        return tr("%1 s").arg(WithoutTrailingZeros(pSeconds, 3));
    return DurationText(pSeconds);
}

std::pair<QString, QString> tTestFigures::Durations(double pFirst, double pSecond)
{
    // A span below a minute is written to the millisecond; two from a minute on get the fractions they differ in.
    if (pFirst < 59.9995 || pSecond < 59.9995)
        return {Duration(pFirst), Duration(pSecond)};
    int decimals = 0;
    while (decimals < 3 && pFirst != pSecond && Clock(pFirst, decimals) == Clock(pSecond, decimals))
        ++decimals;
    return {Clock(pFirst, decimals), Clock(pSecond, decimals)};
}

QString tTestFigures::Hours(double pSeconds)
{
    if (pSeconds < 3600)
        return tr("%1 min").arg(QLocale().toString(std::max<qint64>(1, qint64(std::ceil(pSeconds / 60 - 1e-9)))));
    const qint64 hours = qint64(std::ceil(pSeconds / 3600 - 1e-9));
    if (hours < 72)
        return tr("%1 h").arg(QLocale().toString(hours));
    return tr("%1 Tage (%2 h)").arg(QLocale().toString((hours + 23) / 24), QLocale().toString(hours));
}

QString tTestFigures::StampText(double pStamp, bool pRelative, bool pMilliseconds)
{
    if (pRelative)
        return StampIso(pStamp, pRelative, pMilliseconds);
    return WallClockShown(pStamp, pMilliseconds);
}

QString tTestFigures::StampIso(double pStamp, bool pRelative, bool pMilliseconds)
{
    if (pRelative) {
        if (!pMilliseconds)
            return DurationText(pStamp * cSecondsPerDay);
        // Milliseconds after a point, as a date's time has them and the period's fields read them back.
        const qint64 ms = qRound64(std::max(0.0, pStamp * cMSecsPerDay));
        return DurationText(double(ms / 1000)) + QStringLiteral(".%1").arg(ms % 1000, 3, 10, QLatin1Char('0'));
    }
    return WallClockText(pStamp, pMilliseconds ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                                : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString tTestFigures::StampText(const tLogValueLists &pLists, double pStamp, bool pMilliseconds)
{
    return pLists.HasDates() ? StampText(pLists.DateTimeOf(pStamp), false, pMilliseconds)
                             : StampText(pStamp, true, pMilliseconds);
}

QString tTestFigures::StampIso(const tLogValueLists &pLists, double pStamp, bool pMilliseconds)
{
    return pLists.HasDates() ? StampIso(pLists.DateTimeOf(pStamp), false, pMilliseconds)
                             : StampIso(pStamp, true, pMilliseconds);
}

QString tTestFigures::ErrorReadingsText(const tTestEvaluation &pEvaluation, const tLogValueLists &pLists)
{
    const qsizetype count = qsizetype(pEvaluation.ErrorRows.size());
    if (count == 0)
        return tr("keine");
    QStringList named;
    for (qsizetype i = 0; i < count && i < cNamedErrors; ++i) {
        const qsizetype row = pEvaluation.ErrorRows[std::size_t(i)];
        named << tr("Nr. %1 (%2)").arg(row + 1).arg(StampText(pLists, pLists.mMesswertlisteZeit[row]));
    }
    QString text = QStringLiteral("%1: %2").arg(QLocale().toString(count), named.join(QStringLiteral(", ")));
    if (count > cNamedErrors)
        text += tr(" und %n weitere", nullptr, int(count - cNamedErrors));
    return text;
}

tTestFigures::tWords tTestFigures::Words(tTestEvaluator::tQuantity pQuantity)
{
    switch (pQuantity) {
    case tTestEvaluator::tQuantity::Pressure:
        return {tr("Druckprüfung"), tr("Druckabfall"), tr("Erlaubter Druckabfall"), tr("Der Druck stieg um %1")};
    case tTestEvaluator::tQuantity::Sf6Density:
        return {tr("Dichteprüfung"), tr("Dichteabfall"), tr("Erlaubter Dichteabfall"), tr("Die Dichte stieg um %1")};
    case tTestEvaluator::tQuantity::Other: break;
    }
    return {tr("Prüfung auf Abfall"), tr("Abfall"), tr("Erlaubter Abfall"), tr("Der Wert stieg um %1")};
}
