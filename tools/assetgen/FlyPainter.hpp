#pragma once
// Every winged insect of the pond, seen from the side and facing right, drawn from a look
// (colours, markings, wings) and a pose (wing beat, folded, caught, swollen, stinging).
#include "tools/assetgen/Canvas.hpp"

namespace assetgen {

struct FlyLook {
    Rgba body;
    Rgba belly;
    Rgba head;
    Rgba eye;
    Rgba wing = palette::wing;
    Rgba stripe{0, 0, 0, 0};
    int stripes = 0;
    double abdomenLength = 1.0;  // relative to a house fly
    double abdomenWidth = 1.0;
    double wingLength = 1.0;
    double legLength = 1.0;
    bool proboscis = false;
    bool stinger = false;
    bool seam = false;        // the splitting fly's line where it breaks in two
    bool spots = false;
    Rgba glow{0, 0, 0, 0};    // a halo behind the fly (alpha 0: none)
    bool half = false;        // only the front half (a piece of a split fly)
};

struct FlyPose {
    double wingPhase = 0;  // 0..1 over one beat
    bool folded = false;   // wings laid back (perched, caught)
    bool dead = false;     // caught: upside down, crossed eyes
    double swell = 0;      // 0..1 abdomen filled with blood
    double sting = 0;      // 0..1 abdomen curled forward, stinger out
    double legSwing = 0;   // -1..1 legs dangling back and forth
};

class FlyPainter {
public:
    // Paints the insect into the box (x, y, w, h) of the canvas.
    void paint(const Canvas& c, double x, double y, double w, double h, const FlyLook& look, const FlyPose& pose) const;
};

}  // namespace assetgen
