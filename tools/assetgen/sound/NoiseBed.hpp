#pragma once
#include <cstddef>
#include <vector>

#include "tools/assetgen/sound/Biquad.hpp"
#include "tools/assetgen/sound/Rng.hpp"

namespace soundgen {

// Filtered white noise normalised to a peak of 1. A periodic bed runs the filter over the
// same noise twice and keeps the second pass, so the filter's state at the end flows into
// the start: the bed repeats without a seam.
class NoiseBed {
public:
    static std::vector<double> filtered(std::size_t frames, bool periodic, Biquad filter, Rng& rng);
};

}  // namespace soundgen
