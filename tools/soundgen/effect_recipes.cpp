// The game's short sound effects. Each is built from a few simple layers, then filtered of any DC,
// faded at both ends and brought to the effects' peak level.

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "noise.h"
#include "oscillators.h"
#include "recipes.h"

namespace soundgen {

namespace {

std::vector<float> blank(double seconds) {
    return std::vector<float>(secondsToFrames(seconds));
}

Sound finishEffect(std::vector<float> samples, double fadeIn, double fadeOut) {
    OnePoleHighpass dcBlock(20.0);
    for (float& sample : samples)
        sample = static_cast<float>(dcBlock.process(sample));
    Sound sound = monoSound(std::move(samples));
    fadeEdges(sound, fadeIn, fadeOut);
    normalisePeak(sound, kEffectPeakDecibels);
    return sound;
}

// A sine blip gliding up in pitch, the core of a bubble.
void addBlip(std::vector<float>& out, double startSeconds, double fromHz, double toHz,
             double level) {
    Phasor phase;
    Decay glide(0.025);
    Strike shape(0.003, 0.03);
    for (std::size_t i = secondsToFrames(startSeconds); i < out.size(); ++i) {
        const double p = phase.next(toHz - (toHz - fromHz) * glide.next());
        const double tone = sineOf(p) + 0.12 * sineOf(2.0 * p);
        out[i] += static_cast<float>(level * tone * shape.next());
    }
}

// A rounded tone (a sine and a touch of its third harmonic) for the coin's two notes.
void addCoinNote(std::vector<float>& out, double startSeconds, double hz, double hold,
                 double level) {
    Phasor phase;
    Strike shape(0.001, 0.14);
    Release damp(hold, 0.03);
    for (std::size_t i = secondsToFrames(startSeconds); i < out.size(); ++i) {
        const double p = phase.next(hz);
        const double tone = sineOf(p) + 0.15 * sineOf(3.0 * p);
        out[i] += static_cast<float>(level * tone * shape.next() * damp.next());
    }
}

void addPing(std::vector<float>& out, double startSeconds, double hz, double level) {
    Phasor phase;
    Strike shape(0.001, 0.035);
    for (std::size_t i = secondsToFrames(startSeconds); i < out.size(); ++i) {
        out[i] += static_cast<float>(level * sineOf(phase.next(hz)) * shape.next());
    }
}

struct BellNote {
    double start;
    int midiNote;
    double velocity;
};

// Glass-bell notes, each ringing until `tail` seconds before the end.
void addBells(std::vector<float>& out, std::span<const BellNote> notes, double length, double tail,
              double level) {
    for (const BellNote& s : notes) {
        const NoteToPlay toPlay{midiToHz(s.midiNote), length - s.start - tail, s.velocity, 1};
        mixInto(out, bell(toPlay), secondsToFrames(s.start), level);
    }
}

struct Sparkle {
    unsigned seed;
    double start;
    double quietest, loudest;
    double shortestGap, longestGap;
};

// A run of tiny high pings at slightly random levels and gaps.
void addSparkle(std::vector<float>& out, std::span<const int> midiNotes, const Sparkle& how) {
    Noise noise(how.seed);
    double start = how.start;
    for (int midiNote : midiNotes) {
        addPing(out, start, midiToHz(midiNote), noise.range(how.quietest, how.loudest));
        start += noise.range(how.shortestGap, how.longestGap);
    }
}

}  // namespace

Sound renderClick() {
    // A wooden tap: a short sine dropping in pitch, a low body under it and a whisper of noise
    // for the contact, all gone within a few tens of milliseconds.
    auto out = blank(0.06);
    Noise noise(11);
    Phasor tap, body;
    Biquad contactFilter(Biquad::Shape::Lowpass, 3500.0, 0.7);
    Decay drop(0.006);
    Strike tapLevel(0.0006, 0.009), bodyLevel(0.0008, 0.012), contactLevel(0.0002, 0.0015);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double tone = sineOf(tap.next(650.0 + 450.0 * drop.next())) * tapLevel.next();
        const double thump = 0.5 * sineOf(body.next(300.0)) * bodyLevel.next();
        const double contact = 0.12 * contactFilter.process(noise.white()) * contactLevel.next();
        out[i] = static_cast<float>(tone + thump + contact);
    }
    return finishEffect(std::move(out), 0.0005, 0.015);
}

Sound renderSlide() {
    // Air pushed by a sliding panel: noise through a band-pass sweeping upwards as the panel
    // speeds up, a low rumble of the runners, and a soft bump as it comes to rest.
    auto out = blank(0.5);
    Noise noise(23);
    Biquad band(Biquad::Shape::Bandpass, 350.0, 0.9);
    Biquad soften(Biquad::Shape::Lowpass, 3500.0, 0.7);
    OnePoleLowpass rumbleFilter(180.0);
    Phasor bump;
    Strike bumpLevel(0.002, 0.03, 0.4);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = frameToSeconds(i);
        if (i % 32 == 0) band.tune(350.0 * std::pow(1600.0 / 350.0, smoothRamp(t, 0.0, 0.42)), 0.9);
        const double whoosh = soften.process(band.process(noise.white()));
        const double swell = t < 0.3 ? smoothRamp(t, 0.0, 0.3) : 1.0 - smoothRamp(t, 0.3, 0.5);
        const double rumble = rumbleFilter.process(noise.white());
        const double rest = 0.15 * sineOf(bump.next(140.0)) * bumpLevel.next();
        out[i] = static_cast<float>((whoosh + rumble) * swell + rest);
    }
    return finishEffect(std::move(out), 0.005, 0.03);
}

Sound renderCook() {
    // Food meeting a hot pan: a band-limited hiss that swells and flutters, random fat crackles
    // (many small, a few big), a low frying bed, then a soft tail as the pan settles
    // and the crackles thin out.
    auto out = blank(1.5);
    Noise noise(37);
    Biquad hissLowCut(Biquad::Shape::Highpass, 1800.0, 0.7);
    Biquad hissHighCut(Biquad::Shape::Lowpass, 6000.0, 0.7);
    Biquad hissHighCut2(Biquad::Shape::Lowpass, 6500.0, 0.6);
    OnePoleLowpass flutter(6.0);
    Biquad crackleBand(Biquad::Shape::Bandpass, 3000.0, 1.2);
    Biquad crackleSoften(Biquad::Shape::Lowpass, 6500.0, 0.7);
    OnePoleLowpass fryFilter(350.0);
    const double crackleFade = std::exp(-1.0 / (0.002 * kSampleRate));
    double crackle = 0.0;
    Decay settle(0.25);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = frameToSeconds(i);
        const double hiss =
            hissHighCut2.process(hissHighCut.process(hissLowCut.process(noise.white())));
        const double wobble =
            0.75 + 0.25 * std::clamp(20.0 * flutter.process(noise.white()), -1.0, 1.0);
        const double fade = 1.0 - smoothRamp(t, 0.75, 1.5);
        if (noise.chance(70.0 * fade / kSampleRate)) {
            crackle = std::max(crackle, 0.2 + 0.8 * std::pow(noise.unit(), 3.0));
        }
        const double pop = crackleSoften.process(crackleBand.process(noise.white() * crackle));
        crackle *= crackleFade;
        const double fry = fryFilter.process(noise.white());
        const double swell = smoothRamp(t, 0.0, 0.03) * (0.75 + 0.25 * settle.next());
        out[i] = static_cast<float>(swell * fade * (hiss * wobble + 2.0 * pop + 0.6 * fry));
    }
    return finishEffect(std::move(out), 0.004, 0.06);
}

Sound renderBubble() {
    // A round "bloop" rising in pitch, answered by a smaller, higher one.
    auto out = blank(0.12);
    addBlip(out, 0.0, 380.0, 1000.0, 1.0);
    addBlip(out, 0.045, 600.0, 1400.0, 0.35);
    return finishEffect(std::move(out), 0.001, 0.02);
}

Sound renderChime() {
    // Three glass-bell notes rising through a major triad (E5, G5, C6), each damped in time to
    // leave the banner quiet.
    constexpr double kLength = 0.8;
    auto out = blank(kLength);
    constexpr std::array<BellNote, 3> kNotes{{{0.0, 76, 0.8}, {0.1, 79, 0.85}, {0.2, 84, 1.0}}};
    addBells(out, kNotes, kLength, 0.3, 1.0);
    return finishEffect(std::move(out), 0.001, 0.1);
}

Sound renderCoin() {
    // The familiar two-note pay sound (B5 then E6), then a few tiny high pings for the sparkle,
    // picked from the E major pentatonic so they agree with the notes.
    auto out = blank(0.4);
    addCoinNote(out, 0.0, midiToHz(83), 0.07, 0.8);
    addCoinNote(out, 0.07, midiToHz(88), 1.0, 1.0);
    constexpr std::array<int, 5> kSparkleNotes{95, 100, 92, 97, 90};
    addSparkle(out, kSparkleNotes, {53, 0.1, 0.12, 0.2, 0.035, 0.055});
    return finishEffect(std::move(out), 0.001, 0.06);
}

Sound renderFanfare() {
    // A purchase for the café: a quick rising arpeggio of glass bells (G4 C5 E5 G5) that lands on
    // a held C6, with a sprinkle of high pings from the C major pentatonic as it rings out.
    constexpr double kLength = 1.0;
    auto out = blank(kLength);
    constexpr std::array<BellNote, 5> kNotes{
        {{0.0, 67, 0.6}, {0.07, 72, 0.7}, {0.14, 76, 0.75}, {0.21, 79, 0.8}, {0.3, 84, 1.0}}};
    addBells(out, kNotes, kLength, 0.25, 0.8);
    constexpr std::array<int, 6> kSparkleNotes{96, 100, 103, 98, 105, 100};
    addSparkle(out, kSparkleNotes, {71, 0.36, 0.08, 0.14, 0.045, 0.07});
    return finishEffect(std::move(out), 0.001, 0.15);
}

Sound renderRefuse() {
    // A make the kitchen cannot take: two soft, low, falling notes (E4 then C4), short and round
    // so they say "not now" without scolding.
    auto out = blank(0.3);
    addCoinNote(out, 0.0, midiToHz(64), 0.09, 0.8);
    addCoinNote(out, 0.11, midiToHz(60), 1.0, 0.9);
    return finishEffect(std::move(out), 0.002, 0.06);
}

Sound renderWelcome() {
    // The café door's little bell as the player comes back in: two quick strikes of its brass
    // note (A5), the second softer as the bell swings back, then a warm D5 G5 B5 of glass bells
    // underneath, rising into the room.
    constexpr double kLength = 1.0;
    auto out = blank(kLength);
    constexpr std::array<BellNote, 5> kNotes{
        {{0.0, 81, 1.0}, {0.13, 81, 0.65}, {0.3, 74, 0.45}, {0.36, 79, 0.5}, {0.42, 83, 0.55}}};
    addBells(out, kNotes, kLength, 0.25, 0.8);
    return finishEffect(std::move(out), 0.001, 0.08);
}

}  // namespace soundgen
