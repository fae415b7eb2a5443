/*
 * Advances a 64-bit counter by an odd constant, which visits every state before repeating, and
 * scrambles each value into the output.
 */
#include "tools/assetgen/sound/Rng.hpp"

namespace soundgen {

std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so 1.0 is never
// reached.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::range(double low, double high) { return low + (high - low) * uniform(); }

}  // namespace soundgen
