#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelc::part8 {

// Part C8: the blood-sucking fly, three splitting flies, the dragonfly and three bees;
// spiders may carry the fly potion; it asks for an advert at its start.
class LevelCPartH final : public CGameScreenLevelLayer {
public:
    LevelCPartH();

    std::string_view className() const override { return "LevelCPartH"; }
};

}  // namespace levelc::part8
