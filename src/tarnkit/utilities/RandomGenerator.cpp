#include "tarnkit/utilities/RandomGenerator.hpp"

std::uint64_t RandomGenerator::state_ = 0x5EED5EED5EED5EEDull;

void RandomGenerator::seed(std::uint64_t value) { state_ = value; }

double RandomGenerator::next() {
    // splitmix64: small, fast and well mixed even from neighbouring seeds.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits make a double in [0, 1) with every value equally likely.
    return double(z >> 11) * 0x1.0p-53;
}
