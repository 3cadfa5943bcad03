// SIGINT and SIGTERM as a request to end the game: it then quits as when the player closes it
// (every save flushed), whether it is playing, sleeping between frames or reading a script.
#pragma once

namespace engine {

// Catches SIGINT and SIGTERM from now on, also when the process was started with them ignored
// (a game started in the background by a script still ends on SIGINT). A read that waits for
// input is interrupted by them instead of resumed, so a waiting script reader sees its input end.
void catchStopSignals();

// Whether SIGINT or SIGTERM arrived since catchStopSignals().
bool stopSignalled();

}  // namespace engine
