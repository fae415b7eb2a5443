#include "tools/assetgen/sound/NoiseBed.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen {

std::vector<double> NoiseBed::filtered(std::size_t frames, bool periodic, Biquad filter, Rng& rng) {
    std::vector<double> white(frames);
    for (double& s : white) s = rng.bipolar();
    std::vector<double> out(frames);
    const int passes = periodic ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < frames; ++i) out[i] = filter.process(white[i]);
    double p = 0.0;
    for (double s : out) p = std::max(p, std::fabs(s));
    if (p > 0.0)
        for (double& s : out) s /= p;
    return out;
}

}  // namespace soundgen
