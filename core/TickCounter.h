#pragma once

#include <cstdint>

// Millisecond tick counter of the program. It is kept as an unsigned 32-bit value on purpose: it wraps after
// about 49.7 days, and every elapsed time is taken as "now - start" in unsigned 32-bit arithmetic, which stays
// correct across the wrap.
using tTickCount = std::uint32_t;

// Milliseconds of the monotonic clock, truncated to 32 bits.
tTickCount GetTickCount32();
// Milliseconds of the monotonic clock in full (no wrap), for time stamps kept as 64-bit numbers.
std::int64_t MonotonicMs();

// Milliseconds from pStart to pNow, correct across one wrap of the counter.
constexpr tTickCount TicksBetween(tTickCount pStart, tTickCount pNow)
{
    return static_cast<tTickCount>(pNow - pStart);
}

// Milliseconds since pStart.
tTickCount TicksSince(tTickCount pStart);

// True once at least pMilliseconds have passed since pStart.
bool TicksElapsed(tTickCount pStart, tTickCount pMilliseconds);
