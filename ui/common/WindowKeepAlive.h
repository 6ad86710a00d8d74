#pragma once

// While the user-interface thread waits for an instrument, its windows keep painting and the window system gets
// its answers (no grey, "not responding" window). User input and timers wait until the command is over, so nothing
// the user does can start a second command in the middle of one; the tick of a live-value timer comes afterwards.
// Installed once for the user-interface thread (every configuration frame does it); idempotent.
void InstallWindowKeepAlive();

// A box that asks the user from inside a wait (the pairing prompt comes from the pairing's wait; a call handed to
// the main thread may run from the keep-alive's own event processing) runs an event loop of its own that must get
// timers and input as any other: for its lifetime the keep-alive's hold on them is lifted, and put back afterwards.
// Outside a keep-alive it does nothing.
class tKeepAliveHoldLift
{
public:
    tKeepAliveHoldLift();
    ~tKeepAliveHoldLift();
    tKeepAliveHoldLift(const tKeepAliveHoldLift &) = delete;
    tKeepAliveHoldLift &operator=(const tKeepAliveHoldLift &) = delete;

private:
    bool mLifted = false;
};
