/*
 * Gives a loop a stereo reverberation and trims its band so that its end runs into its start. Both
 * effects hand runAsLoop a step that always advances their state but keeps results only in the
 * live pass. In the room, one mono input feeds four parallel combs, whose average enters a
 * separate all-pass chain for each side. loopRoom returns a new sound, while loopBand overwrites
 * the one it is given.
 */
#include "loop_effects.h"

#include <array>
#include <vector>

#include "filters.h"

namespace soundgen {

namespace {

// A feedback delay whose feedback path is low-passed, so high notes die sooner as in a real room.
class DampedComb {
  public:
    // The length is the delay in frames and must be at least 1, since process reads a slot before
    // wrapping.
    DampedComb(std::size_t length, double feedback) : buffer_(length), feedback_(feedback) {}

    double process(double input) {
        float& slot = buffer_[position_];
        const double delayed = slot;
        // Steady signals pass this smoothing at full strength, so feedback_ must stay below 1 for
        // echoes to die. At 0.8, low notes fall to 0.8, 0.64, then 0.51.
        damped_ += 0.35 * (delayed - damped_);
        slot = static_cast<float>(input + feedback_ * damped_);
        if (++position_ == buffer_.size()) position_ = 0;
        return delayed;
    }

  private:
    std::vector<float> buffer_;
    double feedback_;
    double damped_ = 0.0;
    std::size_t position_ = 0;
};

// Smears echoes in time without colouring the tone.
class Allpass {
  public:
    explicit Allpass(std::size_t length) : buffer_(length) {}

    double process(double input) {
        float& slot = buffer_[position_];
        const double delayed = slot;
        const double output = delayed - kGain * input;
        // An impulse of 1 leaves at once as -0.5 and stores 0.75, which emerges one delay later,
        // followed by 0.375.
        slot = static_cast<float>(input + kGain * output);
        if (++position_ == buffer_.size()) position_ = 0;
        return output;
    }

  private:
    static constexpr double kGain = 0.5;
    std::vector<float> buffer_;
    std::size_t position_ = 0;
};

// Delay lengths in frames, mutually prime so the echoes do not pile up into a pitch. The two
// sides' all-pass chains differ, which spreads the room across the stereo field.
class Room {
  public:
    Room()
        : combs_{DampedComb(1123, 0.8), DampedComb(1201, 0.8), DampedComb(1289, 0.8),
                 DampedComb(1367, 0.8)},
          left_{Allpass(557), Allpass(443)},
          right_{Allpass(587), Allpass(421)} {}

    void process(double input, float& left, float& right) {
        const double bank = 0.25 * (combs_[0].process(input) + combs_[1].process(input) +
                                    combs_[2].process(input) + combs_[3].process(input));
        left = static_cast<float>(left_[1].process(left_[0].process(bank)));
        right = static_cast<float>(right_[1].process(right_[0].process(bank)));
    }

  private:
    std::array<DampedComb, 4> combs_;
    std::array<Allpass, 2> left_;
    std::array<Allpass, 2> right_;
};

}  // namespace

Sound loopRoom(const Sound& feed) {
    const std::size_t frames = feed.frames();
    const auto channels = static_cast<std::size_t>(feed.channels);
    Sound wet{2, std::vector<float>(frames * 2)};
    Room room;
    float discardLeft = 0.0f, discardRight = 0.0f;
    runAsLoop(frames, [&](std::size_t i, bool live) {
        const float* in = feed.samples.data() + i * channels;
        // Averaging keeps two equal channels as loud as mono.
        const double input = channels == 2 ? 0.5 * (in[0] + in[1]) : in[0];
        float* out = wet.samples.data() + 2 * i;
        room.process(input, live ? out[0] : discardLeft, live ? out[1] : discardRight);
    });
    return wet;
}

void loopBand(Sound& loop, double lowCutHz, double highCutHz) {
    const auto channels = static_cast<std::size_t>(loop.channels);
    for (std::size_t channel = 0; channel < channels; ++channel) {
        // Fresh filters for each channel, because their state is that channel's own history.
        OnePoleHighpass lowCut(lowCutHz);
        OnePoleLowpass highCut(highCutHz);
        runAsLoop(loop.frames(), [&](std::size_t i, bool live) {
            float& sample = loop.samples[i * channels + channel];
            const double filtered = highCut.process(lowCut.process(sample));
            // Storing warm-up results would filter the loop's last seconds twice.
            if (live) sample = static_cast<float>(filtered);
        });
    }
}

}  // namespace soundgen
