#pragma once
#include <cstdint>

// The one source of random reals of the game. Every draw goes through it, so a run with
// the same seed draws the same values in the same order.
class RandomGenerator {
public:
    static void seed(std::uint64_t value);
    // A uniform real in [0, 1).
    static double next();

private:
    static std::uint64_t state_;
};
