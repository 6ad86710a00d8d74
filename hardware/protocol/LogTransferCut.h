#pragma once

#include "core/Exception.h"

#include <cstdint>

// A log transfer that ended before all its records had come: the link went away in the middle (LinkLost), or the
// instrument fell silent for longer than the time-out. Carries the counts, so that a window can say how far the
// transfer got; the message is the device layer's length error.
class eLogTransferCut : public eException
{
public:
    eLogTransferCut(QString pMessage, std::uint32_t pReceivedValues, std::uint32_t pExpectedValues, bool pLinkLost)
        : eException(std::move(pMessage)), mReceivedValues(pReceivedValues), mExpectedValues(pExpectedValues),
          mLinkLost(pLinkLost)
    {
    }

    // Whole records that had arrived when the transfer ended.
    std::uint32_t ReceivedValues() const { return mReceivedValues; }
    std::uint32_t ExpectedValues() const { return mExpectedValues; }
    bool LinkLost() const { return mLinkLost; }

private:
    std::uint32_t mReceivedValues;
    std::uint32_t mExpectedValues;
    bool mLinkLost;
};
