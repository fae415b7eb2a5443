#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelc::part1 {

// Part C1: two flies and three bees.
class LevelCPartA final : public CGameScreenLevelLayer {
public:
    LevelCPartA();

    std::string_view className() const override { return "LevelCPartA"; }
};

}  // namespace levelc::part1
