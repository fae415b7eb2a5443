#pragma once
#include <string>

#include "game/library/charecters/CharacterBase.hpp"
#include "platform/display/Rectangle.hpp"

class GameLayer;

// Base of the bees, the dangers of a part: never caught, they sting through the tongue.
// The play loop reaches a bee only through this base: its bounds, its live mode
// ("slpng", "flyng", "attack"; the risk bonus counts flying bees), its per-frame step
// and the sting. The sleep-birth cycle and the clips are the character base's.
class HunterCharecter : public CharacterBase {
public:
    std::string_view className() const override { return "HunterCharecter"; }

    // The tongue met the bee and no potion was spent: it stings at the given area.
    virtual void sting(const display::Rectangle& area) { (void)area; }

protected:
    explicit HunterCharecter(GameLayer& layer) : CharacterBase(layer) {}
};
