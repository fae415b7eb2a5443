#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelc::part7 {

// Part C7: two splitting flies, the dragonfly and two bees.
class LevelCPartG final : public CGameScreenLevelLayer {
public:
    LevelCPartG();

    std::string_view className() const override { return "LevelCPartG"; }
};

}  // namespace levelc::part7
