#pragma once
#include "game/arcade/library/ArcadeChar.hpp"
#include "game/library/charecters/hunters/HunterCharecter.hpp"

// Base of the arcade bee: the story bee's live mode and sting, and the stage's request to
// leave.
class ArcadeHunterChar : public HunterCharecter, public ArcadeChar {
public:
    std::string_view className() const override { return "ArcadeHunterChar"; }

protected:
    explicit ArcadeHunterChar(GameLayer& layer) : HunterCharecter(layer) {}
};
