#pragma once

// The waits of a pipe or a device that is read or written as a stream: a reader that takes nothing yet, a writer
// that has brought nothing yet. They block in the system, and a signal that asks the program to end
// (core/EndSignals.h) ends them at once with eEndRequested, so the first Ctrl+C is never lost in a pipe. Between
// slices the thread's keep-alive runs (core/WaitKeepAlive.h), so a window that waits keeps painting.
namespace StreamWait {

// Waits until pHandle is ready for pEvents (POLLIN, POLLOUT; a hang-up counts as ready, the read or write then
// tells), at most pTimeoutMs (negative: without a deadline of its own). False when the time is up.
bool Wait(int pHandle, short pEvents, int pTimeoutMs);

} // namespace StreamWait
