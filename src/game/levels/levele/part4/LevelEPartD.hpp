#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levele::part4 {

// Part E4: the blood-sucking fly, the fruit fly, the gold fly and two bees, with the
// faster tongue.
class LevelEPartD final : public CGameScreenLevelLayer {
public:
    LevelEPartD();

    std::string_view className() const override { return "LevelEPartD"; }
};

}  // namespace levele::part4
