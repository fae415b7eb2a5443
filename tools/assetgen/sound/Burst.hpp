#pragma once
#include <vector>

#include "tools/assetgen/sound/Signal.hpp"

namespace soundgen {

// A short mono event (a note, a hit, a croak) rendered on its own, normalised, then placed
// into a signal at a time, level and pan.
class Burst {
public:
    explicit Burst(double seconds);

    std::size_t frames() const { return samples_.size(); }
    double& operator[](std::size_t i) { return samples_[i]; }

    void normalise();
    void mixInto(Signal& target, double atSeconds, double gain, double pan) const;

private:
    std::vector<double> samples_;
};

}  // namespace soundgen
