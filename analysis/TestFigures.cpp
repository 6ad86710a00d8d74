#include "analysis/TestFigures.h"

#include "export/LogValueLists.h"

#include <QLocale>

namespace
{
// Error readings named one by one in the figures; more are counted.
constexpr int cNamedErrors = 5;
} // namespace

QString tTestFigures::Number(double pValue, int pDecimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(pValue, 'f', pDecimals);
}

QString tTestFigures::StampText(double pStamp, bool pRelative, bool pMilliseconds)
{
    if (pRelative)
        return DurationText(pStamp * cSecondsPerDay);
    return DateTimeToQDateTime(pStamp).toString(pMilliseconds ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                                              : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString tTestFigures::ErrorReadingsText(const tTestEvaluation &pEvaluation, const tLogValueLists &pLists)
{
    const qsizetype count = qsizetype(pEvaluation.ErrorRows.size());
    if (count == 0)
        return tr("keine");
    QStringList named;
    for (qsizetype i = 0; i < count && i < cNamedErrors; ++i) {
        const qsizetype row = pEvaluation.ErrorRows[std::size_t(i)];
        named << tr("Nr. %1 (%2)").arg(row + 1).arg(StampText(pLists.mMesswertlisteZeit[row], pLists.RelativeTime));
    }
    QString text = QStringLiteral("%1: %2").arg(count).arg(named.join(QStringLiteral(", ")));
    if (count > cNamedErrors)
        text += tr(" und %n weitere", nullptr, int(count - cNamedErrors));
    return text;
}
