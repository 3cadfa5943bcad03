#pragma once

#include <algorithm>
#include <cstddef>

#include "sound.h"

namespace soundgen {

// Longer than any tail the loop effects leave (the room falls 60 dB in under a second).
inline constexpr double kLoopWarmUpSeconds = 4.0;

// Steps a stateful process through a loop so that it enters the loop in the state the loop's own
// end leaves it in: first over the last few seconds with `live` false (results to be discarded),
// then over every frame with `live` true. Filters and reverbs thus carry their tails across the
// join instead of starting from silence. Processing in place is safe: the warm-up only reads, and
// the live pass reads each frame before writing it.
template <typename Step>
void runAsLoop(std::size_t frames, Step&& step) {
    const std::size_t warmUp = std::min(frames, secondsToFrames(kLoopWarmUpSeconds));
    for (std::size_t i = frames - warmUp; i < frames; ++i)
        step(i, false);
    for (std::size_t i = 0; i < frames; ++i)
        step(i, true);
}

// A small, warm stereo room (parallel damped combs into two all-pass chains, one per side), fed
// by both channels of `feed` summed. Returns the reverberation alone.
Sound loopRoom(const Sound& feed);

// Keeps the band between the two cutoffs, gently (6 dB per octave on each side).
void loopBand(Sound& loop, double lowCutHz, double highCutHz);

}  // namespace soundgen
