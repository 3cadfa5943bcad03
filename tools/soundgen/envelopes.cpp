/*
 * Turns times in seconds into loudness factors, one per sample. The generators count their own
 * frames, so each object serves a single note and must be stepped exactly once per sample. Strike
 * and Adsr hand their fall to a Decay, while Release and the stateless smoothRamp share one cosine
 * curve.
 */
#include "envelopes.h"

#include <cmath>

#include "oscillators.h"
#include "sound.h"

namespace soundgen {

namespace {

// 0 at x = 0 rising to 1 at x = 1 along half a cosine.
double raisedCosine(double x) {
    // The phase is in turns: x = 0 gives a quarter turn, sine 1, result 0; x = 1 gives three
    // quarters, sine -1, result 1.
    return 0.5 - 0.5 * sineOf(0.25 + 0.5 * x);
}

}  // namespace

// After `seconds` worth of calls the factors multiply to 1/e, about 0.37.
Decay::Decay(double seconds) : factor_(std::exp(-1.0 / (seconds * kSampleRate))) {}

double Decay::next() {
    const double current = level_;
    level_ *= factor_;
    return current;
}

Strike::Strike(double attackSeconds, double decaySeconds, double delaySeconds)
    : delayFrames_(secondsToFrames(delaySeconds)),
      attackFrames_(secondsToFrames(attackSeconds)),
      decay_(decaySeconds) {}

double Strike::next() {
    const std::size_t frame = frame_++;
    if (frame < delayFrames_) return 0.0;
    const std::size_t sinceStart = frame - delayFrames_;
    if (sinceStart < attackFrames_) return static_cast<double>(sinceStart) / attackFrames_;
    // The decay is first stepped here, so it starts at its full 1.0 however long the delay and
    // attack were.
    return decay_.next();
}

Release::Release(double holdSeconds, double releaseSeconds)
    : holdFrames_(secondsToFrames(holdSeconds)), releaseFrames_(secondsToFrames(releaseSeconds)) {}

double Release::next() {
    const std::size_t frame = frame_++;
    if (frame < holdFrames_) return 1.0;
    const std::size_t intoRelease = frame - holdFrames_;
    // Returning here also keeps a release of zero frames from dividing by zero.
    if (intoRelease >= releaseFrames_) return 0.0;
    return 1.0 - raisedCosine(static_cast<double>(intoRelease) / releaseFrames_);
}

Adsr::Adsr(double attack, double decay, double sustain, double release, double hold)
    : attackFrames_(secondsToFrames(attack)),
      sustain_(sustain),
      decay_(decay),
      release_(hold, release) {}

double Adsr::next() {
    const std::size_t frame = frame_++;
    const double level = frame < attackFrames_ ? static_cast<double>(frame) / attackFrames_
                                               : sustain_ + (1.0 - sustain_) * decay_.next();
    // The hold runs from the note's first frame, attack included.
    return level * release_.next();
}

double smoothRamp(double t, double from, double to) {
    if (t <= from) return 0.0;
    if (t >= to) return 1.0;
    return raisedCosine((t - from) / (to - from));
}

}  // namespace soundgen
