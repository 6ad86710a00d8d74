#pragma once

#include "hardware/link/PairingNotification.h"

// The pairing of a link kind that needs one (a classic Bluetooth link). A Low Energy instrument is confirmed on
// every connection instead, inside its link's connect.
class iLinkPairing
{
public:
    virtual ~iLinkPairing() = default;

    // Whether the radio reports the device as paired; a failed query counts as not paired.
    virtual bool IsPaired() = 0;
    // Pairs the device; the numeric comparison goes to pPairingCallback on the main thread. True when the device
    // is paired afterwards (at once when it already was).
    virtual bool PairDevice(const tPairingNumberComparisonNotification &pPairingCallback) = 0;
    // Removes the pairing; true on success.
    virtual bool UnpairDevice() = 0;
};
