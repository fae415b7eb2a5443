#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levele::part7 {

// Part E7: two second blood-sucking flies, three fruit flies, the gold fly and two bees.
class LevelEPartG final : public CGameScreenLevelLayer {
public:
    LevelEPartG();

    std::string_view className() const override { return "LevelEPartG"; }
};

}  // namespace levele::part7
