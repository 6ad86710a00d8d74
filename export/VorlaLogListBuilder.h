#pragma once

#include "export/LogHeaderInfo.h"
#include "export/LogRecords.h"
#include "export/LogValueLists.h"
#include "hardware/protocol/VorlaLogValue.h"

class tVorlaLogDataHeader;

// Turns a downloaded Vorla or VorlaSF6 log into the measured-value lists. Rows are the pressure records (Vorla,
// converted into the log's pressure unit) or the SF6 records (VorlaSF6, as stored), pressure errors included. Every
// row carries the date and time: from the start of the log, one step per row, the log interval or the sample
// period when the interval is 0. With interval 0 the instrument writes a temperature record at the start of every
// second, and the clock is set anew to it, so the nominal sample rate does not drift away from the real time.
class tVorlaLogListBuilder
{
public:
    // Fills pLists (emptied first) from pValues.
    static void Build(const tVorlaLogDataHeader &pHeader, const tVorlaLogValueList &pValues, bool pSF6,
                      tLogValueLists &pLists);
    static void Build(const tVorlaLogDataHeader &pHeader, const tLogRecords &pRecords, bool pSF6,
                      tLogValueLists &pLists);
    // The family flags and unit names of pHeader's log, set on pLists.
    static void PrepareLists(const tVorlaLogDataHeader &pHeader, tLogValueLists &pLists);
    // The header as the logger page shows it.
    static tLogHeaderInfo HeaderInfo(const tVorlaLogDataHeader &pHeader);
    // Days between two rows.
    static double Step(const tVorlaLogDataHeader &pHeader);
};
