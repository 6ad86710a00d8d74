#pragma once

#include "hardware/link/PairingNotification.h"

#include <QtGlobal>

// Why the last pairing did not end paired, for a message that names it.
struct tPairingFailure
{
    enum tKind
    {
        None,     // paired, or no pairing tried
        Declined, // the number was refused, here or on the instrument
        TimedOut, // the instrument did not answer the pairing in time
        Failed,   // anything else (radio off, device unknown, a refusal without a reason)
        Ended     // the program is to end: the pairing was given up before it ended
    };
    tKind Kind = None;
    // How long the pairing ran until it ended.
    qint64 ElapsedMs = 0;
};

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
    // Why the last PairDevice returned false (Kind None after a success).
    virtual tPairingFailure LastPairingFailure() const = 0;
    // Removes the pairing; true on success.
    virtual bool UnpairDevice() = 0;
};
