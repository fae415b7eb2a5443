#pragma once
// The pond's animals that are not flies: dragonflies, the hanging spider and the turtle.
#include "tools/assetgen/Canvas.hpp"

namespace assetgen {

class CritterPainter {
public:
    // Dragonfly seen from above, facing right (+x), wings at phase 0..1 of a beat.
    void dragonfly(const Canvas& c, Rgba body, Rgba accent, double phase, bool dead) const;
    // Spider hanging from a thread that leaves the top edge; phase 0..1 wiggles the legs.
    void spider(const Canvas& c, double phase, bool dead) const;
    // Turtle swimming to the right, seen from the side; phase 0..1 strokes the flippers.
    void turtle(const Canvas& c, double phase) const;
};

}  // namespace assetgen
