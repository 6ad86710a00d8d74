#pragma once

#include <functional>

// A thread that waits for an instrument hands control to its keep-alive now and then: first once the wait has
// lasted cKeepAliveFirstMs (an instrument that answers at once never gets there), then every cKeepAliveSliceMs.
// The user-interface thread installs one that repaints its windows and answers the window system (user input
// waits), so a silent instrument never leaves a grey window. A thread without one just waits.
//
// The keep-alive is never entered twice: a wait inside it (a command started from something it ran) runs without.
namespace tWaitKeepAlive {

constexpr int cKeepAliveFirstMs = 60;
constexpr int cKeepAliveSliceMs = 20;

using tHandler = std::function<void()>;

// For the calling thread; an empty handler removes it. Returns the one installed before.
tHandler Install(tHandler pHandler);
// Called by waits between their slices.
void Run();
// True while the calling thread is inside its keep-alive.
bool Running();

} // namespace tWaitKeepAlive
