// Random input as script lines, the way a player's fingers give it: taps and drags
// anywhere, the game losing its focus and getting it back. Every
// draw comes from the generator seeded at construction, so a seed stands for its input.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "tests/e2e/StoryPlayer.hpp"

namespace monkey {

using e2e::Spot;

// A box of the screen, in pixels.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

// How often each kind of input comes: weights, and the frames between two inputs.
struct Mix {
    int tap = 0, drag = 0, back = 0, focus = 0;
    int minGap = 3, maxGap = 40;
};

class RandomInput {
public:
    explicit RandomInput(std::uint64_t seed) : random_(seed) {}

    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    Spot spotIn(const Box& b) {
        return {std::uniform_real_distribution<double>(b.x, b.x + b.w)(random_),
                std::uniform_real_distribution<double>(b.y, b.y + b.h)(random_)};
    }

    // Anything on a `width` x `height` screen in [from, to), the kinds drawn by `mix`: a
    // tap, a drag, BACK, or the focus lost and given back a few frames later.
    std::string anything(std::uint64_t from, std::uint64_t to, int width, int height, const Mix& mix) {
        std::ostringstream out;
        const Box screen{0, 0, double(width), double(height)};
        std::discrete_distribution<int> kind({double(mix.tap), double(mix.drag), double(mix.back), double(mix.focus)});
        for (std::uint64_t f = from + std::uint64_t(between(0, mix.maxGap));;
             f += std::uint64_t(between(mix.minGap, mix.maxGap))) {
            const int k = kind(random_);
            const int span = k == 1 ? between(1, 12) : k == 3 ? between(1, 30) : 0;
            if (f + std::uint64_t(span) + 1 >= to) break;
            const Spot a = spotIn(screen);
            if (k == 0) out << f << " tap " << int(a.x) << ' ' << int(a.y) << '\n';
            if (k == 1) {
                const Spot b = spotIn(screen);
                out << f << " drag " << int(a.x) << ' ' << int(a.y) << ' ' << int(b.x) << ' ' << int(b.y) << ' ' << span
                    << '\n';
            }
            if (k == 2) out << f << " key back\n";
            if (k == 3) out << f << " deactivate\n" << f + std::uint64_t(span) << " activate\n";
            f += std::uint64_t(span) + 1;
        }
        return out.str();
    }

private:
    std::mt19937_64 random_;
};

}  // namespace monkey
