/*
 * Derives second-order filter coefficients from a shape, a frequency and a resonance, then runs
 * samples through them one at a time. tune writes only the coefficients and process only the two
 * state values, so retuning in mid-stream does not reset the filter.
 */
#include "tools/assetgen/sound/Biquad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/sound/Signal.hpp"

namespace soundgen {

void Biquad::tune(FilterKind kind, double hz, double q) {
    // Staying above zero and below half the sample rate keeps sin(w), and so alpha, positive,
    // which the filter needs to be stable.
    hz = std::clamp(hz, 10.0, 0.45 * kSampleRate);
    const double w = 2.0 * std::numbers::pi * hz / kSampleRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double a0 = 1.0 + alpha;
    switch (kind) {
        case FilterKind::Lowpass:
            b0_ = (1.0 - cw) / 2.0;
            b1_ = 1.0 - cw;
            b2_ = b0_;
            break;
        case FilterKind::Highpass:
            b0_ = (1.0 + cw) / 2.0;
            b1_ = -(1.0 + cw);
            b2_ = b0_;
            break;
        case FilterKind::Bandpass:
            b0_ = alpha;
            b1_ = 0.0;
            b2_ = -alpha;
            break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * cw / a0;
    a2_ = (1.0 - alpha) / a0;
}

double Biquad::process(double x) {
    const double y = b0_ * x + z1_;
    // z1_ takes in the old z2_, so this step must come before z2_ is overwritten.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

}  // namespace soundgen
