#pragma once

// How the last exchange of a command link ended.
enum class tExchangeResult
{
    Answered,    // a complete answer (or nothing was sent yet)
    NoAnswer,    // the time-out passed without a single byte
    Incomplete,  // the time-out passed in the middle of an answer
    HungUp,      // the link went away (unplugged, the other side closed, the radio link dropped)
    WriteFailed, // the link could not be opened or did not take the command: nothing reached the instrument
    Busy,        // asked while an exchange of the same link was still running; nothing was sent
    TooLong,     // a text answer grew beyond the link's bound without its terminator
    Abandoned,   // the caller left the exchange before the answer was complete (a cancel)
    StillSending, // the instrument kept sending an earlier transfer beyond its longest; nothing was sent
    Ended,       // the program is to end (core/EndSignals.h): nothing was sent, or the wait for the answer was left
};
// "time-out", "hang-up" ... for logs; empty for Answered.
const char *ExchangeResultText(tExchangeResult pResult);
