#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levele::part8 {

// Part E8: two second blood-sucking flies, four fruit flies, two dragonflies, the gold fly
// and two bees; it asks for an advert at its start.
class LevelEPartH final : public CGameScreenLevelLayer {
public:
    LevelEPartH();

    std::string_view className() const override { return "LevelEPartH"; }
};

}  // namespace levele::part8
