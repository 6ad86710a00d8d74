/*
 * Looks up a measurand's display name, code 1 at table index 0.
 */
#include "hardware/protocol/Measurands.h"

QString MeasurandName(int pCode)
{
    if (pCode < 1 || pCode > static_cast<int>(MeasurandNames.size()))
        return {};
    return QString::fromUtf8(MeasurandNames[static_cast<std::size_t>(pCode - 1)]);
}
