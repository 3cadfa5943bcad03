// SIGINT and SIGTERM as a request to end the game: it then quits as when the player closes it
// (every save flushed), whether it is playing, sleeping between frames or reading a script.
#pragma once

#include <functional>

namespace engine {

// Catches SIGINT and SIGTERM from now on, also when the process was started with them ignored
// (a game started in the background by a script still ends on SIGINT). A read that waits for
// input is interrupted by them instead of resumed, so a waiting script reader sees its input end.
void catchStopSignals();

// Whether SIGINT or SIGTERM arrived since catchStopSignals().
bool stopSignalled();

// Calls `wake` at every stop signal from now on (nothing: no longer), from a thread of its own:
// a loop asleep in a wait that a signal does not cut short (a window waiting for its next event)
// is woken at once instead of at the end of its wait. A signal handler itself may only leave a
// mark, so it hands the signal to that thread through a pipe.
void wakeOnStopSignal(std::function<void()> wake);

}  // namespace engine
