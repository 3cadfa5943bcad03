#pragma once

namespace soundgen {

// A gentle 6 dB/octave low-pass; cheap enough to smooth control signals as well as audio.
class OnePoleLowpass {
  public:
    explicit OnePoleLowpass(double cutoffHz);
    double process(double input);

  private:
    double coefficient_;
    double state_ = 0.0;
};

// Removes what lies below the cutoff, DC included.
class OnePoleHighpass {
  public:
    explicit OnePoleHighpass(double cutoffHz);
    double process(double input);

  private:
    OnePoleLowpass lowpass_;
};

// A two-pole filter (the well-known "audio EQ cookbook" forms). The centre may be moved while it
// runs, which the swept noises use.
class Biquad {
  public:
    enum class Shape { Lowpass, Highpass, Bandpass };

    Biquad(Shape shape, double cutoffHz, double q);
    void tune(double cutoffHz, double q);
    double process(double input);

  private:
    Shape shape_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace soundgen
