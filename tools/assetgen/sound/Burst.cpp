/*
 * Keeps a mono buffer that a voice fills by index, scales to a peak of 1 and then adds to a target
 * signal, as often as needed.
 */
#include "tools/assetgen/sound/Burst.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen {

// The extra frame leaves one sample even for a zero or negative length.
Burst::Burst(double seconds) : samples_(static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate) + 1, 0.0) {}

void Burst::normalise() {
    double p = 0.0;
    for (double s : samples_) p = std::max(p, std::fabs(s));
    if (p <= 0.0) return;
    for (double& s : samples_) s /= p;
}

// Frames beyond the target's end wrap round in a periodic signal and are dropped in any other.
void Burst::mixInto(Signal& target, double atSeconds, double gain, double pan) const {
    const auto start = std::llround(atSeconds * kSampleRate);
    for (std::size_t i = 0; i < samples_.size(); ++i)
        target.mixPanned(start + static_cast<std::int64_t>(i), samples_[i] * gain, pan);
}

}  // namespace soundgen
