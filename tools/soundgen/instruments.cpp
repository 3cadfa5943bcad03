#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "envelopes.h"
#include "filters.h"
#include "noise.h"
#include "oscillators.h"
#include "sound.h"

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::vector<float> silence(double seconds) {
    return std::vector<float>(secondsToFrames(seconds));
}

}  // namespace

std::vector<float> electricPiano(const NoteToPlay& note) {
    // Two-operator FM: the modulation index starts high for the bell-like bark of a hard hit and
    // settles into a mellow, nearly pure tone. Low notes ring longer, as on the real instrument.
    const double ring = 1.5 * std::pow(220.0 / note.frequency, 0.35);
    const double damp = 0.25;
    auto out = silence(std::min(note.holdSeconds + damp, 6.0 * ring));
    Phasor carrier, detuned(0.25), modulator;
    Decay bark(0.16), body(0.12), sustain(ring);
    Release key(note.holdSeconds, damp);
    const double sharp = note.frequency * 1.0012;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double index = note.velocity * (0.35 + 1.4 * bark.next());
        const double bend = index / kTwoPi * sineOf(modulator.next(note.frequency));
        // A second carrier a hair sharp gives the slow shimmer of a chorused piano.
        const double tone = 0.6 * sineOf(carrier.next(note.frequency) + bend) +
                            0.4 * sineOf(detuned.next(sharp) + bend);
        const double attack = std::min(1.0, static_cast<double>(i) / 88.0);  // 2 ms
        const double level = 0.35 * body.next() + 0.65 * sustain.next();
        out[i] = static_cast<float>(tone * level * attack * key.next() * note.velocity);
    }
    return out;
}

std::vector<float> marimba(const NoteToPlay& note) {
    // A wooden bar: the fundamental plus its tuned fourth partial, which dies away quickly, and a
    // soft mallet knock. The tail is eased out once it is 35 dB down.
    const double ring = std::clamp(0.45 * std::sqrt(330.0 / note.frequency), 0.12, 0.8);
    auto out = silence(5.0 * ring);
    Phasor fundamental, overtone;
    Noise noise(note.seed);
    OnePoleLowpass knockFilter(2.0 * note.frequency);
    Strike body(0.001, ring), partial(0.001, 0.05), knock(0.0005, 0.004);
    Release fadeTail(4.0 * ring, ring);
    const double overtoneHz = note.frequency * 3.93;
    const double bright = overtoneHz < 6000.0 ? 0.22 : 0.0;
    // The partial and the knock fade within a few of their time constants; past that they are
    // not worth computing.
    const std::size_t overtoneFrames = secondsToFrames(0.3), knockFrames = secondsToFrames(0.03);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double tone = sineOf(fundamental.next(note.frequency)) * body.next();
        if (i < overtoneFrames) tone += bright * sineOf(overtone.next(overtoneHz)) * partial.next();
        double mallet = 0.0;
        if (i < knockFrames) mallet = 0.12 * knockFilter.process(noise.white()) * knock.next();
        out[i] = static_cast<float>((tone + mallet) * fadeTail.next() * note.velocity);
    }
    return out;
}

std::vector<float> bell(const NoteToPlay& note) {
    // A small glass bell: a few partials, the higher ones fading sooner. Partials that would land
    // above 7 kHz are left out so the sound stays soft.
    struct Partial {
        double ratio, level, decayShare;
    };
    constexpr std::array<Partial, 5> kPartials{{{1.0, 1.0, 1.0},
                                                {2.0, 0.4, 0.55},
                                                {2.76, 0.2, 0.4},
                                                {4.07, 0.09, 0.25},
                                                {5.4, 0.04, 0.15}}};
    const double ring = std::clamp(0.9 * std::pow(600.0 / note.frequency, 0.4), 0.2, 2.0);
    const double damp = 0.3;
    auto out = silence(std::min(note.holdSeconds + damp, 6.0 * ring));
    std::array<Phasor, kPartials.size()> phases{};
    std::vector<Strike> levels;
    for (const Partial& partial : kPartials) {
        if (note.frequency * partial.ratio > 7000.0) break;
        levels.emplace_back(0.0015, ring * partial.decayShare);
    }
    Release key(note.holdSeconds, damp);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double sum = 0.0;
        for (std::size_t p = 0; p < levels.size(); ++p) {
            const Partial& partial = kPartials[p];
            sum += partial.level * sineOf(phases[p].next(note.frequency * partial.ratio)) *
                   levels[p].next();
        }
        out[i] = static_cast<float>(sum * key.next() * note.velocity);
    }
    return out;
}

std::vector<float> softBass(const NoteToPlay& note) {
    // A round, plucked bass: mostly fundamental, a touch of the next two harmonics, and a brief
    // brighter edge at the pluck so it speaks on small speakers.
    const double releaseTime = 0.09;
    auto out = silence(note.holdSeconds + releaseTime);
    Adsr shape(0.008, 0.35, 0.55, releaseTime, note.holdSeconds);
    Decay edge(0.03);
    const std::size_t edgeFrames = secondsToFrames(0.2);
    Phasor phase;
    OnePoleLowpass warmth(900.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double p = phase.next(note.frequency);
        double tone = sineOf(p) + 0.18 * sineOf(2.0 * p) + 0.06 * sineOf(3.0 * p);
        if (i < edgeFrames) tone += 0.15 * sineOf(4.0 * p) * edge.next();
        out[i] = static_cast<float>(warmth.process(tone) * shape.next() * note.velocity);
    }
    return out;
}

std::vector<float> warmPad(const NoteToPlay& note) {
    // Three slightly detuned triangles (-7, 0, +7 cents) through a low-pass, swelling in and out
    // slowly and breathing a little.
    const double releaseTime = 1.4;
    auto out = silence(note.holdSeconds + releaseTime);
    Adsr shape(0.6, 1.0, 0.8, releaseTime, note.holdSeconds);
    Noise noise(note.seed);
    const double cents = std::pow(2.0, 7.0 / 1200.0);
    const std::array<double, 3> hz{note.frequency / cents, note.frequency, note.frequency * cents};
    std::array<Phasor, 3> phases{Phasor(noise.unit()), Phasor(noise.unit()), Phasor(noise.unit())};
    Phasor breath(noise.unit());
    Biquad soften(Biquad::Shape::Lowpass, 1500.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double sum = triangleOf(phases[0].next(hz[0])) + triangleOf(phases[1].next(hz[1])) +
                           triangleOf(phases[2].next(hz[2]));
        const double swell = 1.0 + 0.08 * sineOf(breath.next(0.3));
        out[i] =
            static_cast<float>(soften.process(sum / 3.0) * swell * shape.next() * note.velocity);
    }
    return out;
}

std::vector<float> softKick(const NoteToPlay& note) {
    // A pillowy kick: a sine falling from 120 Hz to 48 Hz, no click.
    auto out = silence(0.5);
    Phasor phase;
    Decay drop(0.04);
    Strike level(0.002, 0.14);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double hz = 48.0 + 72.0 * drop.next();
        out[i] = static_cast<float>(sineOf(phase.next(hz)) * level.next() * note.velocity);
    }
    return out;
}

std::vector<float> brushSnare(const NoteToPlay& note) {
    // A brush on a snare: band-limited noise with a quick swipe and a softer swish after it,
    // over a faint drum-head tone.
    auto out = silence(0.7);
    Noise noise(note.seed);
    Biquad lowCut(Biquad::Shape::Highpass, 500.0, 0.7);
    Biquad highCut(Biquad::Shape::Lowpass, 4500.0, 0.7);
    Strike swipe(0.008, 0.09), swish(0.02, 0.22), headLevel(0.002, 0.05);
    Phasor head;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double hiss = highCut.process(lowCut.process(noise.white()));
        const double level = swipe.next() + 0.3 * swish.next();
        const double tone = 0.15 * sineOf(head.next(190.0)) * headLevel.next();
        out[i] = static_cast<float>((hiss * level + tone) * note.velocity);
    }
    return out;
}

std::vector<float> brushTick(const NoteToPlay& note) {
    // A light brush tap on a cymbal, kept below 7 kHz.
    auto out = silence(0.16);
    Noise noise(note.seed);
    Biquad lowCut(Biquad::Shape::Highpass, 3000.0, 0.7);
    Biquad highCut(Biquad::Shape::Lowpass, 7000.0, 0.7);
    Strike level(0.002, 0.025);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double hiss = highCut.process(lowCut.process(noise.white()));
        out[i] = static_cast<float>(hiss * level.next() * note.velocity);
    }
    return out;
}

}  // namespace soundgen
