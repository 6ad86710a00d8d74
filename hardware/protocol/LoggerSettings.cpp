/*
 * Splits a "LOG.SETG?" answer into its six fields and converts each one in place; the duration
 * field is split again on ":" into three integers.
 */
#include "hardware/protocol/LoggerSettings.h"

#include "core/ConvertError.h"
#include "hardware/protocol/AnswerParsing.h"
#include "hardware/protocol/DateTimeParsing.h"

tLoggerSettings ParseLoggerSettings(const QString &pAnswer)
{
    const QStringList fields = SplitFields(pAnswer, 6);
    tLoggerSettings result;
    result.IsRunning = ParseBoolean(fields.at(0), Qt::CaseSensitive);
    result.Interval = ParseInteger(fields.at(1));
    result.DurationOn = ParseBoolean(fields.at(2), Qt::CaseSensitive);
    const QStringList duration = fields.at(3).split(u':');
    // "0001:30:00" gives hours 1, minutes 30 and seconds 0; "1:30" has two parts and raises.
    if (duration.size() != 3)
        throw eConvertError(QStringLiteral("'%1' is not a valid duration").arg(fields.at(3)));
    result.DurationHours = ParseInteger(duration.at(0));
    result.DurationMinutes = ParseInteger(duration.at(1));
    result.DurationSeconds = ParseInteger(duration.at(2));
    result.AutoStartOn = ParseBoolean(fields.at(4), Qt::CaseSensitive);
    result.AutoStartTime = ParseTime(fields.at(5));
    return result;
}
