#include "hardware/link/ExchangeResult.h"

const char *ExchangeResultText(tExchangeResult pResult)
{
    switch (pResult)
    {
    case tExchangeResult::Answered: return "";
    case tExchangeResult::NoAnswer: return "time-out";
    case tExchangeResult::Incomplete: return "time-out in the answer";
    case tExchangeResult::HungUp: return "hang-up";
    case tExchangeResult::WriteFailed: return "write failed";
    case tExchangeResult::Busy: return "busy";
    case tExchangeResult::TooLong: return "answer too long";
    case tExchangeResult::Abandoned: return "abandoned";
    case tExchangeResult::StillSending: return "still sending an earlier transfer";
    case tExchangeResult::Ended: return "left: the program ends";
    }
    return "";
}
