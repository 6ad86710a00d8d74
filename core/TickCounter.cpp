#include "core/TickCounter.h"

#include <chrono>

tTickCount GetTickCount32()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<tTickCount>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::int64_t MonotonicMs()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

tTickCount TicksSince(tTickCount pStart)
{
    return TicksBetween(pStart, GetTickCount32());
}

bool TicksElapsed(tTickCount pStart, tTickCount pMilliseconds)
{
    return TicksSince(pStart) >= pMilliseconds;
}
