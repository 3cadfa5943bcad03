#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

// A block of audio as floats in [-1, 1]; frames are interleaved when there are two channels.
struct Sound {
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

std::size_t secondsToFrames(double seconds);
double frameToSeconds(std::size_t frame);

Sound monoSound(std::vector<float> samples);

// Adds `source` into `target` from frame `offset` on, scaled by `gain`; what runs past the end is
// dropped (effects are one-shots, so nothing needs to wrap).
void mixInto(std::vector<float>& target, const std::vector<float>& source, std::size_t offset,
             double gain);

float peakOf(const Sound& sound);
void normalisePeak(Sound& sound, double peakDecibels);

// Raised-cosine fades so a one-shot starts and stops at silence without a click.
void fadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds);

// Subtracts each channel's mean. A constant shift keeps a loop seamless, unlike a filter's
// start-up.
void removeDcOffset(Sound& sound);

}  // namespace soundgen
