#pragma once

#include "core/DateTime.h"

#include <QtGlobal>

#include <optional>

class tLogValueLists;

// Where the phases of a test lie on the pressure curve of a log: the end of pressurisation, the end of a release,
// and the longest stretch of a phase without a valid value. Every search walks the values once from where it starts
// and stops where it has found its place.
class tPhaseTiming
{
public:
    // The first row at or after pStamp.
    static qsizetype RowAt(const tLogValueLists &pLists, tDateTime pStamp);

    // Where the pressure, searched from pFrom, has risen to its level and stops rising: the highest value before it
    // falls clearly or rises no more for a while. The level is pTarget where the program names it, else the highest
    // value after pFrom; pStep is the step of the values (all in the log's unit). None where the level is not
    // reached.
    static std::optional<tDateTime> EndOfPressurisation(const tLogValueLists &pLists, tDateTime pFrom,
                                                        std::optional<double> pTarget, double pStep);
    // Where a release of pRelease (the log's unit), searched from pFrom, has ended: the lowest value before the
    // pressure rises again or falls no more for a while. None where the pressure never falls by half of it.
    static std::optional<tDateTime> EndOfRelease(const tLogValueLists &pLists, tDateTime pFrom, double pRelease,
                                                 double pStep);
    // The longest time in seconds between pFrom and pTo without a valid value (from pFrom to the first and from the
    // last to pTo count too).
    static double LargestGap(const tLogValueLists &pLists, tDateTime pFrom, tDateTime pTo);
};
