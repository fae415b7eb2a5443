#pragma once
#include "game/arcade/library/ArcadeChar.hpp"
#include "game/library/charecters/HuntChar.hpp"

// Base of every arcade fly, piece and fruit: the story prey's fields and slots (mark,
// bonusName, canCatchMe, toEscape, getCapturedTexture, the cycle of the character base)
// and the stage's request to leave.
class ArcadeHuntChar : public HuntChar, public ArcadeChar {
public:
    std::string_view className() const override { return "ArcadeHuntChar"; }

protected:
    explicit ArcadeHuntChar(GameLayer& layer) : HuntChar(layer) {}
};
