/*
 * Converts between seconds and frames, and mixes, measures, scales, fades and centres samples in
 * place. The functions share no state, but their order matters to the caller: removing the offset
 * after a fade can lift the silent ends off zero, and it can also change the peak, while
 * normalising is a plain scale that keeps zeros at zero.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

std::size_t secondsToFrames(double seconds) {
    // Rounds to the nearest frame: 0.04 s is 1764. Negative times count as 0.
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double frameToSeconds(std::size_t frame) {
    return static_cast<double>(frame) / kSampleRate;
}

Sound monoSound(std::vector<float> samples) {
    return Sound{1, std::move(samples)};
}

void mixInto(std::vector<float>& target, const std::vector<float>& source, std::size_t offset,
             double gain) {
    // Checked first because the unsigned subtraction below would wrap round.
    if (offset >= target.size()) return;
    const std::size_t count = std::min(source.size(), target.size() - offset);
    for (std::size_t i = 0; i < count; ++i) {
        target[offset + i] += static_cast<float>(source[i] * gain);
    }
}

float peakOf(const Sound& sound) {
    float peak = 0.0f;
    for (float sample : sound.samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void normalisePeak(Sound& sound, double peakDecibels) {
    const float peak = peakOf(sound);
    // Silence has no peak to scale from, and the division below needs one.
    if (peak <= 0.0f) return;
    // -6 dB is a factor of about 0.501, so a peak of 0.25 gets a gain of about 2.
    const double gain = std::pow(10.0, peakDecibels / 20.0) / peak;
    for (float& sample : sound.samples)
        sample = static_cast<float>(sample * gain);
}

namespace {

double raisedCosine(double position) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(position, 0.0, 1.0));
}

}  // namespace

void fadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t frames = sound.frames();
    const std::size_t fadeIn = std::min(frames, secondsToFrames(fadeInSeconds));
    const std::size_t fadeOut = std::min(frames, secondsToFrames(fadeOutSeconds));
    const auto channels = static_cast<std::size_t>(sound.channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        double gain = 1.0;
        if (frame < fadeIn) gain *= raisedCosine(static_cast<double>(frame) / fadeIn);
        // Counts back from the last frame, which therefore gets gain 0. In a sound shorter than
        // both fades together, the two gains multiply.
        const std::size_t fromEnd = frames - 1 - frame;
        if (fromEnd < fadeOut) gain *= raisedCosine(static_cast<double>(fromEnd) / fadeOut);
        for (std::size_t c = 0; c < channels; ++c) {
            float& sample = sound.samples[frame * channels + c];
            sample = static_cast<float>(sample * gain);
        }
    }
}

void removeDcOffset(Sound& sound) {
    const auto channels = static_cast<std::size_t>(sound.channels);
    const std::size_t frames = sound.frames();
    if (frames == 0) return;
    for (std::size_t c = 0; c < channels; ++c) {
        // Summed in double, since a float total over a long loop would lose small samples to
        // rounding.
        double sum = 0.0;
        for (std::size_t frame = 0; frame < frames; ++frame)
            sum += sound.samples[frame * channels + c];
        const auto mean = static_cast<float>(sum / static_cast<double>(frames));
        for (std::size_t frame = 0; frame < frames; ++frame)
            sound.samples[frame * channels + c] -= mean;
    }
}

}  // namespace soundgen
