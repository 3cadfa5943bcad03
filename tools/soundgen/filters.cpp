/*
 * Turns cutoffs in hertz into coefficients, then filters one sample per call. Each call advances
 * the filter's memory, so samples must arrive in order and every signal needs its own instance.
 * Retuning the biquad replaces only its coefficients; the remembered samples stay, so a sweep
 * carries on without a restart.
 */
#include "filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound.h"

namespace soundgen {

namespace {

// Keeps cutoffs safely below Nyquist, where the formulas break down.
double safeCutoff(double hz) {
    return std::clamp(hz, 10.0, 0.45 * kSampleRate);
}

}  // namespace

OnePoleLowpass::OnePoleLowpass(double cutoffHz)
    : coefficient_(1.0 - std::exp(-2.0 * std::numbers::pi * safeCutoff(cutoffHz) / kSampleRate)) {}

double OnePoleLowpass::process(double input) {
    // Moves the state a fixed share of the way to the input. The clamped cutoff keeps that share
    // below about 0.94, so it never overshoots.
    state_ += coefficient_ * (input - state_);
    return state_;
}

OnePoleHighpass::OnePoleHighpass(double cutoffHz) : lowpass_(cutoffHz) {}

double OnePoleHighpass::process(double input) {
    return input - lowpass_.process(input);
}

Biquad::Biquad(Shape shape, double cutoffHz, double q) : shape_(shape) {
    tune(cutoffHz, q);
}

void Biquad::tune(double cutoffHz, double q) {
    const double omega = 2.0 * std::numbers::pi * safeCutoff(cutoffHz) / kSampleRate;
    const double cosOmega = std::cos(omega);
    // q must be above zero; a larger one narrows the band.
    const double alpha = std::sin(omega) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    switch (shape_) {
        case Shape::Lowpass:
            b0_ = (1.0 - cosOmega) / 2.0;
            b1_ = 1.0 - cosOmega;
            b2_ = b0_;
            break;
        case Shape::Highpass:
            b0_ = (1.0 + cosOmega) / 2.0;
            b1_ = -(1.0 + cosOmega);
            b2_ = b0_;
            break;
        case Shape::Bandpass:  // unity gain at the centre
            b0_ = alpha;
            b1_ = 0.0;
            b2_ = -alpha;
            break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * cosOmega / a0;
    a2_ = (1.0 - alpha) / a0;
}

double Biquad::process(double input) {
    const double output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Shift the older samples first, or x2_ and y2_ would receive the new values.
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = output;
    return output;
}

}  // namespace soundgen
