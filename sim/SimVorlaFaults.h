#pragma once

#include "sim/SimTesmoFaults.h"

// The simulated Vorla instruments take the faults of the simulated Tesmo (sim/SimTesmoFaults.h) with the same
// meaning, carried over to the Bluetooth link:
//   DelayMs, Silent, MergeWithNext, Garbage, OverlongBy   as there (Late: a delay past the program's time-out);
//   TerminatorApartMs        the closing terminator goes out in a delivery of its own, this much later;
//   ChunkBytes, ChunkGapMs   the answer goes out in deliveries (RFCOMM data or notifications) of this size;
//   VanishAfterBytes         the radio link drops after this many bytes of the answer (the program sees a
//                            disconnect, the instrument stays in range and can be connected again);
//   FloodBytes               instead of the answer, that many bytes without a terminator at full speed.
//   A trickle is Split(n, gap): n bytes every gap ms.
//
//   vorla->InjectFault(tSimVorlaFaults::VanishAfter(1000).For("LOG.READ;"));
//   vorla->InjectFault(tSimVorlaFaults::Split(3, 5).For("INFO.SN?"));
using tSimVorlaFaults = tSimTesmoFaults;
