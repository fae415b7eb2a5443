#pragma once
#include <cstdint>

namespace soundgen {

// The one source of randomness of the sound generator: a seeded splitmix64, so that every
// recipe draws the same numbers on every run and on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    double uniform();                    // [0, 1)
    double range(double low, double high);
    double bipolar() { return range(-1.0, 1.0); }

private:
    std::uint64_t state_;
};

}  // namespace soundgen
