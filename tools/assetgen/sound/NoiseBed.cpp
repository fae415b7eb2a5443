/*
 * Draws all the white noise first, runs it through a chain of filters and scales the result. The
 * number of random draws therefore depends on the frame count alone, not on the stages or passes.
 */
#include "tools/assetgen/sound/NoiseBed.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen {

std::vector<double> NoiseBed::filtered(std::size_t frames, bool periodic, const Biquad& filter, Rng& rng, int stages) {
    std::vector<double> white(frames);
    for (double& s : white) s = rng.bipolar();
    std::vector<double> out(frames);
    // Each stage is a copy with its own state; the caller's filter is not changed.
    std::vector<Biquad> chain(static_cast<std::size_t>(std::max(1, stages)), filter);
    const int passes = periodic ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < frames; ++i) {
            double v = white[i];
            for (Biquad& f : chain) v = f.process(v);
            out[i] = v;
        }
    double p = 0.0;
    for (double s : out) p = std::max(p, std::fabs(s));
    if (p > 0.0)
        for (double& s : out) s /= p;
    return out;
}

}  // namespace soundgen
