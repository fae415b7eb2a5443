#pragma once
#include <string>

#include "platform/display/Rectangle.hpp"
#include "platform/display/Sprite.hpp"

// Base of the bees: a container with its live mode ("slpng", "flyng", "attack"). The
// play loop reaches a bee only through this base: its bounds, its live mode (the risk
// bonus counts flying bees), its per-frame step and the sting.
class HunterCharecter : public display::Sprite {
public:
    std::string_view className() const override { return "HunterCharecter"; }

    virtual void update() {}
    // The tongue met the bee and no potion was spent: it stings at the given area.
    virtual void sting(const display::Rectangle& area) { (void)area; }

    std::string liveMode;
};
