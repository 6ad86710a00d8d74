#pragma once

#include "export/LogHeaderInfo.h"
#include "export/LogRecords.h"
#include "export/LogValueLists.h"
#include "hardware/protocol/TesmoLogValue.h"

class tTesmoLogDataHeader;

// Turns a downloaded Tesmo log into the measured-value lists. A Tesmo log begins with two records that are not
// rows: the zero record and the starting temperature. Time stamps count from the start of the log, one step per
// pressure row: the log interval, or the sample period when the interval is 0.
class tTesmoLogListBuilder
{
public:
    // Fills pLists (emptied first) from pValues. Fewer than two records raise eException; the lists keep what was
    // built before a failure.
    static void Build(const tTesmoLogDataHeader &pHeader, const tTesmoLogValueList &pValues, tLogValueLists &pLists);
    static void Build(const tTesmoLogDataHeader &pHeader, const tLogRecords &pRecords, tLogValueLists &pLists);
    // The family flags and unit names of pHeader's log, set on pLists.
    static void PrepareLists(const tTesmoLogDataHeader &pHeader, tLogValueLists &pLists);
    // The header as the logger page shows it.
    static tLogHeaderInfo HeaderInfo(const tTesmoLogDataHeader &pHeader);
    // Days between two rows.
    static double Step(const tTesmoLogDataHeader &pHeader);
};
