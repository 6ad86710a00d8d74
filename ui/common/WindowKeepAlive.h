#pragma once

// While the user-interface thread waits for an instrument, its windows keep painting and the window system gets
// its answers (no grey, "not responding" window). User input and timers wait until the command is over, so nothing
// the user does can start a second command in the middle of one; the tick of a live-value timer comes afterwards.
// Installed once for the user-interface thread (every configuration frame does it); idempotent.
void InstallWindowKeepAlive();
