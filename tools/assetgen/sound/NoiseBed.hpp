#pragma once
#include <cstddef>
#include <vector>

#include "tools/assetgen/sound/Biquad.hpp"
#include "tools/assetgen/sound/Rng.hpp"

namespace soundgen {

// White noise through `stages` copies of a filter, normalised to a peak of 1. A periodic bed
// runs the filters over the same noise twice and keeps the second pass, so their state at
// the end flows into the start: the bed repeats without a seam.
class NoiseBed {
public:
    static std::vector<double> filtered(std::size_t frames, bool periodic, const Biquad& filter, Rng& rng, int stages = 1);
};

}  // namespace soundgen
