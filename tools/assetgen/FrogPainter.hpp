#pragma once
// The frog at the bottom of the pond: its body, and its head turned towards the shot or eating.
#include "tools/assetgen/Canvas.hpp"

namespace assetgen {

struct FrogLook {
    Rgba skin;
    Rgba light;
    Rgba belly;
    Rgba shade;
    Rgba eye = palette::white;
};

class FrogPainter {
public:
    explicit FrogPainter(FrogLook look) : look_(look) {}

    // The sitting body, its top edge under the head.
    void body(const Canvas& c) const;
    // The head centred in the canvas; turn in radians (0 = straight up, positive = towards the
    // right); mouth 0..1 open; chew 0..1 puffs the cheeks.
    void head(const Canvas& c, double turn, double mouth, double chew) const;

private:
    FrogLook look_;
};

}  // namespace assetgen
