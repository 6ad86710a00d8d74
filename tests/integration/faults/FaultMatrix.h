#pragma once

// The fault matrix shared by both families: every fault the simulated instruments can put on the link, against
// every kind of exchange the device classes run. Each family's test program gives the expected outcome of every
// cell as a table (TestFaultsTesmo.cpp, TestFaultsVorla.cpp).

#include "sim/SimTesmoFaults.h"
#include "tests/support/CallOutcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

enum class tFault { Silence, Split, Merge, Garbage, Overlong, Refusal, Vanish, Late, TerminatorApart };
enum class tExchangeKind { Query, Set, Echo, LogHeader, LogValues, FirmwareBlock };

inline constexpr tFault cFaults[] = {tFault::Silence, tFault::Split,  tFault::Merge,
                                     tFault::Garbage, tFault::Overlong, tFault::Refusal,
                                     tFault::Vanish,  tFault::Late,     tFault::TerminatorApart};
inline constexpr tExchangeKind cExchangeKinds[] = {tExchangeKind::Query,     tExchangeKind::Set,
                                                   tExchangeKind::Echo,      tExchangeKind::LogHeader,
                                                   tExchangeKind::LogValues, tExchangeKind::FirmwareBlock};

const char *FaultName(tFault pFault);
// One word for the fault, as VELKQVT_FAULT_KIND names it: "silence", "split", "merge", "garbage", "overlong",
// "refusal", "vanish", "late", "terminator".
const char *FaultKey(tFault pFault);
// Whether the cells of pFault run: all of them unless VELKQVT_FAULT_KIND names one (ctest runs each fault as a test
// of its own, so they run side by side).
bool FaultSelected(tFault pFault);
const char *ExchangeKindName(tExchangeKind pKind);
// The command each kind of exchange is faulted on: the same in every family but for the firmware block, whose
// command is pFirmwareBlock.
QByteArray CommandPrefix(tExchangeKind pKind, const QByteArray &pFirmwareBlock);

// What a cell expects: the outcome (CallOutcome: "none" for a correct result, else the failure as "kind: message"; a trailing
// '*' matches any rest) and how many of the exchange's time-outs the described rules let it wait.
struct tCellExpectation
{
    QString Outcome;
    int TimeOuts = 0;
    // The outcome of the next exchange, once the fault is over: a different command, so an answer left over from
    // the fault cannot pass for its own.
    QString Next = QStringLiteral("none");
};

// The bytes put in front of an answer: no terminator among them, so they cannot pass for an answer of their own.
inline const QByteArray cGarbage("\x01\x02\xFE", 3);

// How much after the exchange's time-out a late answer comes: well within the wait the next exchange gives it.
inline constexpr int cLateBeyondTimeoutMs = 300;
// How long the closing terminator of an answer lags behind the rest when it comes on its own: longer than the gap
// between two commands, so that only taking it along with its answer keeps it from heading the next one.
inline constexpr int cTerminatorApartMs = 100;

// The simulator's fault for a cell, limited to the commands that begin with pCommandPrefix; pTimeoutMs is the
// time-out of the exchange, which a late answer overruns. A refusal is no answer fault (the instrument is told to
// refuse the command) and is not injected.
tSimTesmoFaults SimFault(tFault pFault, tExchangeKind pKind, const QByteArray &pCommandPrefix, int pTimeoutMs);

bool OutcomeMatches(const QString &pOutcome, const QString &pExpected);

// The CSV file a download is exported to. It exists before every download with old content, so a failed
// download shows both faults: a partial file and a replaced one.
class tCsvTarget
{
public:
    tCsvTarget();
    QString FileName() const;
    void Reset();
    // The file still holds the old content and nothing else is in its folder (no temporary file left).
    bool Untouched() const;
    QByteArray Content() const;
    QStringList Files() const;

private:
    QTemporaryDir mFolder;
};

// A generous bound for a cell: the time-outs it may wait out plus room for a busy machine.
qint64 AllowedMs(const tCellExpectation &pExpected, int pTimeoutMs);
