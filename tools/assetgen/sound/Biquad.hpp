#pragma once

namespace soundgen {

enum class FilterKind { Lowpass, Highpass, Bandpass };

// A second-order filter (the usual cookbook shapes) in transposed direct form II. Its
// coefficients may be changed between samples for sweeps; the state carries over.
class Biquad {
public:
    Biquad(FilterKind kind, double hz, double q) { tune(kind, hz, q); }

    void tune(FilterKind kind, double hz, double q);
    double process(double x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace soundgen
