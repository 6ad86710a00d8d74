#pragma once

#include <QByteArray>

// A fault the simulated Tesmo puts into its answers, set from a test with tSimTesmo::InjectFault().
// Several kinds may be combined in one fault. It applies to the next answer to a command that begins with
// CommandPrefix (every command when empty); a one-shot fault is used up by that answer, a persistent one stays
// until tSimTesmo::ClearFaults().
//
//   sim.InjectFault(tSimTesmoFaults::VanishAfter(100000).For("LOG.READ;"));
//   sim.InjectFault(tSimTesmoFaults::Split(1, 5).Always());
struct tSimTesmoFaults
{
    QByteArray CommandPrefix;     // "LOG.READ;", "INFO.SN?" …; empty: any command
    bool Persistent = false;

    int DelayMs = 0;              // the answer starts this late
    bool Silent = false;          // the command is carried out but never answered
    int ChunkBytes = 0;           // > 0: the answer goes out in pieces of this many bytes …
    int ChunkGapMs = 0;           // … with this pause between them
    bool MergeWithNext = false;   // held back and sent in one piece with the next answer
    QByteArray Garbage;           // bytes sent just before the answer
    int OverlongBy = 0;           // this many extra bytes: "0" before the terminator of a text answer, zero bytes
                                  // after a binary one
    qint64 VanishAfterBytes = -1; // >= 0: the link disappears (the pseudo-terminal closes) after this many bytes
                                  // of the answer have gone out
    int TerminatorApartMs = 0;    // > 0: the answer's closing terminator goes out on its own, this much after the
                                  // rest (an answer that does not end with one is not touched)
    qint64 FloodBytes = 0;        // > 0 (Vorla): instead of the answer, this many bytes without any terminator, in
                                  // large pieces as fast as the link takes them (an answer that never ends)

    static tSimTesmoFaults Delay(int pMs) { tSimTesmoFaults f; f.DelayMs = pMs; return f; }
    // The answer comes pMs after the command, after the program's time-out when pMs is longer; it goes out on its
    // own, never in one piece with the next answer (which waits behind it, as the instrument answers in order).
    static tSimTesmoFaults Late(int pMs) { return Delay(pMs); }
    static tSimTesmoFaults TerminatorApart(int pGapMs) { tSimTesmoFaults f; f.TerminatorApartMs = pGapMs; return f; }
    static tSimTesmoFaults Silence() { tSimTesmoFaults f; f.Silent = true; return f; }
    static tSimTesmoFaults Split(int pChunkBytes, int pGapMs) { tSimTesmoFaults f; f.ChunkBytes = pChunkBytes; f.ChunkGapMs = pGapMs; return f; }
    static tSimTesmoFaults Merge() { tSimTesmoFaults f; f.MergeWithNext = true; return f; }
    static tSimTesmoFaults GarbageFirst(const QByteArray &pBytes) { tSimTesmoFaults f; f.Garbage = pBytes; return f; }
    static tSimTesmoFaults Overlong(int pExtraBytes) { tSimTesmoFaults f; f.OverlongBy = pExtraBytes; return f; }
    static tSimTesmoFaults VanishAfter(qint64 pBytes) { tSimTesmoFaults f; f.VanishAfterBytes = pBytes; return f; }
    static tSimTesmoFaults Flood(qint64 pBytes) { tSimTesmoFaults f; f.FloodBytes = pBytes; return f; }

    // Only for commands that begin with pCommandPrefix.
    tSimTesmoFaults For(const QByteArray &pCommandPrefix) const { tSimTesmoFaults f = *this; f.CommandPrefix = pCommandPrefix; return f; }
    // Until ClearFaults() instead of once.
    tSimTesmoFaults Always() const { tSimTesmoFaults f = *this; f.Persistent = true; return f; }
};

// The time at which something held back pDelayMs from pNowMs is due. The clock is read in whole milliseconds, so the
// moment pNowMs stands for may lie up to 1 ms after it: a delay counts from the next millisecond, so an answer never
// starts earlier than promised.
inline qint64 SimDueMs(qint64 pNowMs, qint64 pDelayMs) { return pDelayMs > 0 ? pNowMs + pDelayMs + 1 : pNowMs; }
