#pragma once

#include "export/LiveValueRing.h"

#include <QString>

#include <cstdint>

// One reading of one instrument of the workplace, stamped by the program's clock when its answer arrived: every
// instrument's values stand on that one time base, whatever the instrument's own clock says.
struct tWorkplaceReading
{
    int Place = 0;          // the instrument's place in the workplace
    std::int64_t Slot = 0;  // the turn it was asked at: the start plus Slot intervals
    tLiveSample Sample;     // a gap (no values) when the instrument did not answer or was away
    QString PressureUnit;
    QString TemperatureUnit;
    int Measurand = 1;      // of the pressure's unit, as a log header codes it
    QString Failure;        // why there are no values
};
