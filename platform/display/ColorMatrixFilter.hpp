#pragma once
#include <algorithm>

namespace display {

// The colour-matrix filter, reduced to what the game uses: a saturation adjustment.
// adjustSaturation(-0.9) leaves 10 % of the colour (out = s·c + (1 − s)·grey, s = 0.1).
class ColorMatrixFilter {
public:
    void adjustSaturation(double amount) { saturation_ = std::clamp(saturation_ + amount, 0.0, 1.0); }
    void reset() { saturation_ = 1.0; }
    // 1 = as drawn, 0 = grey.
    double saturation() const { return saturation_; }

private:
    double saturation_ = 1.0;
};

}  // namespace display
