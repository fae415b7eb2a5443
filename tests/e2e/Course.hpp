// Where a moving thing of the scene will be, from where it was seen in three frames in a
// row: its speed and its change of speed per frame, carried on.
#pragma once

#include "tests/e2e/StoryPlayer.hpp"

namespace e2e {

struct Course {
    Spot now, speed, change;

    // Seen at a, then b, then c, one frame apart.
    static Course of(Spot a, Spot b, Spot c) {
        const Spot v{c.x - b.x, c.y - b.y};
        return {c, v, {v.x - (b.x - a.x), v.y - (b.y - a.y)}};
    }
    // Where it is `n` frames after the last sighting.
    Spot at(double n) const {
        return {now.x + speed.x * n + change.x * n * n / 2, now.y + speed.y * n + change.y * n * n / 2};
    }
    // How hard it is to meet: the faster it goes and the more it turns, the harder.
    double risk() const { return std::hypot(speed.x, speed.y) + std::hypot(change.x, change.y) * 10; }
};

}  // namespace e2e
