#include "ui/logger/LogStamp.h"

#include "core/DateTime.h"
#include "export/LogValueLists.h"
#include "ui/common/DatePattern.h"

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
    tDateTime stamp = 0;
    for (const QString &pattern : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                                   LocaleDatePattern() + QStringLiteral(" HH:mm:ss"),
                                   QStringLiteral("yyyy-MM-dd HH:mm")}) {
        // The instrument's clock has no zone: read as written, also in the hour summer time skips here.
        if (ParseWallClock(text, pattern, stamp)) {
            pStamp = pLists->StampOf(stamp);
            return true;
        }
    }
    return false;
}
