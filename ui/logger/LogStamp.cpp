#include "ui/logger/LogStamp.h"

#include "core/DateTime.h"
#include "export/LogValueLists.h"

#include <QStringList>

bool tLogStamp::Parse(const tLogValueLists *pLists, const QString &pText, double &pStamp)
{
    const QString text = pText.trimmed();
    if (!pLists || text.isEmpty())
        return false;
    if (pLists->RelativeTime) {
        // h:mm:ss (hours past a day too) or seconds since the log's start.
        const QStringList parts = text.split(QLatin1Char(':'));
        double seconds = 0;
        bool elapsed = parts.size() <= 3;
        for (const QString &part : parts) {
            bool ok = false;
            const double value = part.toDouble(&ok);
            elapsed = elapsed && ok && value >= 0;
            seconds = seconds * 60 + value;
        }
        if (elapsed) {
            pStamp = seconds / cSecondsPerDay;
            return true;
        }
    }
    if (!pLists->HasDates())
        return false;
    // The language's style as the fields show it first; ISO as the command line takes it too.
    const QString date = LocaleDatePattern();
    tDateTime stamp = 0;
    for (const QString &pattern :
         {date + QStringLiteral(" HH:mm:ss"), date + QStringLiteral(" HH:mm:ss.zzz"), date + QStringLiteral(" HH:mm"),
          QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"),
          QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm")}) {
        // The instrument's clock has no zone: read as written, also in the hour summer time skips here.
        if (ParseWallClock(text, pattern, stamp)) {
            pStamp = pLists->StampOf(stamp);
            return true;
        }
    }
    return false;
}
