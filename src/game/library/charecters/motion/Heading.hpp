#pragma once

namespace display {
class DisplayObject;
}

// Flight on a fixed heading: `speed` units per update along `frotation` (radians), set
// once toward a point and kept until the flier takes another.
class Heading {
public:
    void aimAt(const display::DisplayObject& flier, double x, double y);
    void step(display::DisplayObject& flier) const;

    double frotation = 0;
    double speed = 0;
};
