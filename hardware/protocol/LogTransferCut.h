#pragma once

#include "core/Exception.h"

#include <cstdint>
#include <exception>

// A log transfer that ended before all its records had come: the link went away in the middle (LinkLost), or the
// instrument fell silent for longer than the time-out. Carries the counts, so that a window can say how far the
// transfer got. Raised as eLogTransferCut<the family's exception> with the family's usual message, so that callers
// that look for the family's errors still find it:
//   throw eLogTransferCut<eVorlaException>(text, received, expected, lost);
//   catch (const std::exception &e) { if (const iLogTransferCut *cut = AsLogTransferCut(e)) ... }
class iLogTransferCut
{
public:
    iLogTransferCut(std::uint32_t pReceivedValues, std::uint32_t pExpectedValues, bool pLinkLost)
        : mReceivedValues(pReceivedValues), mExpectedValues(pExpectedValues), mLinkLost(pLinkLost)
    {
    }
    virtual ~iLogTransferCut() = default;

    // Whole records that had arrived when the transfer ended.
    std::uint32_t ReceivedValues() const { return mReceivedValues; }
    std::uint32_t ExpectedValues() const { return mExpectedValues; }
    bool LinkLost() const { return mLinkLost; }

private:
    std::uint32_t mReceivedValues;
    std::uint32_t mExpectedValues;
    bool mLinkLost;
};

template <class tException>
class eLogTransferCut : public tException, public iLogTransferCut
{
public:
    eLogTransferCut(QString pMessage, std::uint32_t pReceivedValues, std::uint32_t pExpectedValues, bool pLinkLost)
        : tException(std::move(pMessage)), iLogTransferCut(pReceivedValues, pExpectedValues, pLinkLost)
    {
    }
};

// The cut transfer behind pError, or nullptr.
inline const iLogTransferCut *AsLogTransferCut(const std::exception &pError)
{
    return dynamic_cast<const iLogTransferCut *>(&pError);
}
