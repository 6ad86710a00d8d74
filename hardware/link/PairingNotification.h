#pragma once

#include <QtGlobal>
#include <functional>

// Puts the number of a pairing's numeric comparison to the user: pAccepted tells whether the number shown on the
// instrument is the same. Runs on the main thread.
using tPairingNumberComparisonNotification = std::function<void(quint32 pNumber, bool &pAccepted)>;
