#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelc::part4 {

// Part C4: a fly, two splitting flies, the dragonfly that hunts them, and two bees.
class LevelCPartD final : public CGameScreenLevelLayer {
public:
    LevelCPartD();

    std::string_view className() const override { return "LevelCPartD"; }
};

}  // namespace levelc::part4
