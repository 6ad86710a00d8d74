/*
 * Maps each fault and exchange kind of the matrix to a display name, an environment key, a command
 * prefix and a simulator fault, and judges a cell's outcome and running time. SimFault turns a
 * fault into a tSimTesmoFaults that only hits commands beginning with the given prefix. A refusal
 * yields an empty fault, because the instrument is told to refuse instead. tCsvTarget keeps a
 * temporary folder whose log.csv is rewritten with fixed old content before each download, so a
 * partial, replaced or leftover file shows afterwards.
 */
#include "FaultMatrix.h"

#include <QDir>
#include <QFile>

namespace
{
// A CRLF-terminated line that any successful export replaces, so finding it again proves the file
// was not written.
const QByteArray cOldContent("old\r\n");
// Room for a busy machine on top of the described waits; a hang shows up as many times this.
constexpr qint64 cSlackMs = 4000;
} // namespace

const char *FaultName(tFault pFault)
{
    switch (pFault) {
    case tFault::Silence: return "silence";
    case tFault::Split: return "split byte by byte";
    case tFault::Merge: return "merged with the next";
    case tFault::Garbage: return "garbage first";
    case tFault::Overlong: return "over-long";
    case tFault::Refusal: return "refusal";
    case tFault::Vanish: return "link vanishes";
    case tFault::Late: return "late, on its own";
    case tFault::TerminatorApart: return "terminator on its own";
    }
    return "?";
}

const char *FaultKey(tFault pFault)
{
    switch (pFault) {
    case tFault::Silence: return "silence";
    case tFault::Split: return "split";
    case tFault::Merge: return "merge";
    case tFault::Garbage: return "garbage";
    case tFault::Overlong: return "overlong";
    case tFault::Refusal: return "refusal";
    case tFault::Vanish: return "vanish";
    case tFault::Late: return "late";
    case tFault::TerminatorApart: return "terminator";
    }
    return "?";
}

bool FaultSelected(tFault pFault)
{
    // An unset or empty variable selects every fault; the match is exact, so a value that is no
    // key selects none.
    const QByteArray only = qgetenv("VELKQVT_FAULT_KIND");
    return only.isEmpty() || only == FaultKey(pFault);
}

const char *ExchangeKindName(tExchangeKind pKind)
{
    switch (pKind) {
    case tExchangeKind::Query: return "query";
    case tExchangeKind::Set: return "set";
    case tExchangeKind::Echo: return "echo";
    case tExchangeKind::LogHeader: return "log header";
    case tExchangeKind::LogValues: return "log values";
    case tExchangeKind::FirmwareBlock: return "firmware block";
    }
    return "?";
}

QByteArray CommandPrefix(tExchangeKind pKind, const QByteArray &pFirmwareBlock)
{
    switch (pKind) {
    case tExchangeKind::Query: return "LOG.NUM?";
    case tExchangeKind::Set: return "LOG.RATE;";
    case tExchangeKind::Echo: return "UNIT.MAIN;";
    case tExchangeKind::LogHeader: return "LOG.INFO;";
    case tExchangeKind::LogValues: return "LOG.READ;";
    case tExchangeKind::FirmwareBlock: return pFirmwareBlock;
    }
    return {};
}

tSimTesmoFaults SimFault(tFault pFault, tExchangeKind pKind, const QByteArray &pCommandPrefix, int pTimeoutMs)
{
    tSimTesmoFaults fault;
    switch (pFault) {
    case tFault::Silence: fault = tSimTesmoFaults::Silence(); break;
    case tFault::Split: fault = tSimTesmoFaults::Split(1, 1); break;
    case tFault::Merge: fault = tSimTesmoFaults::Merge(); break;
    case tFault::Garbage: fault = tSimTesmoFaults::GarbageFirst(cGarbage); break;
    case tFault::Overlong: fault = tSimTesmoFaults::Overlong(8); break;
    // Returning here skips the For call, so an empty fault limited to no command is what the test
    // gets.
    case tFault::Refusal: return {}; // not injected: the instrument is told to refuse instead
    case tFault::Vanish:
        // Text answers are cut after their first byte, binary ones in the middle.
        fault = tSimTesmoFaults::VanishAfter(pKind == tExchangeKind::LogHeader   ? 30
                                             : pKind == tExchangeKind::LogValues ? 21
                                                                                 : 1);
        break;
    // The answer arrives a fixed 300 ms past the exchange's own time-out, e.g. 5000 + 300 = 5300
    // ms for a Tesmo exchange.
    case tFault::Late: fault = tSimTesmoFaults::Late(pTimeoutMs + cLateBeyondTimeoutMs); break;
    case tFault::TerminatorApart: fault = tSimTesmoFaults::TerminatorApart(cTerminatorApartMs); break;
    }
    return fault.For(pCommandPrefix);
}

bool OutcomeMatches(const QString &pOutcome, const QString &pExpected)
{
    // A trailing star matches any rest, e.g. "vorla: invalid data (*" accepts "vorla: invalid data
    // (ERROR)"; without it, only an exact match counts.
    if (pExpected.endsWith(u'*'))
        return pOutcome.startsWith(pExpected.chopped(1));
    return pOutcome == pExpected;
}

tCsvTarget::tCsvTarget() { Reset(); }

QString tCsvTarget::FileName() const { return mFolder.filePath(QStringLiteral("log.csv")); }

void tCsvTarget::Reset()
{
    // Hidden files are removed too, so a temporary file left by a previous cell cannot make
    // Untouched fail later.
    for (const QString &name : Files())
        QFile::remove(mFolder.filePath(name));
    QFile file(FileName());
    // If the open fails, log.csv is missing, Content returns empty and Untouched reports false.
    if (file.open(QIODevice::WriteOnly))
        file.write(cOldContent);
}

bool tCsvTarget::Untouched() const
{
    // Both halves must hold: the same bytes and a folder listing of exactly this one name.
    return Content() == cOldContent && Files() == QStringList{QStringLiteral("log.csv")};
}

QByteArray tCsvTarget::Content() const
{
    QFile file(FileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList tCsvTarget::Files() const
{
    return QDir(mFolder.path()).entryList(QDir::Files | QDir::Hidden);
}

qint64 AllowedMs(const tCellExpectation &pExpected, int pTimeoutMs)
{
    // Worked example: one 5000 ms time-out gives 5000 + 4000 = 9000 ms; a cell expecting none gets
    // just the 4000 ms slack.
    return qint64(pExpected.TimeOuts) * pTimeoutMs + cSlackMs;
}
