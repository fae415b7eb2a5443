#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levele::part1 {

// Part E1: two flies, the splitting fly, the gold fly and two bees.
class LevelEPartA final : public CGameScreenLevelLayer {
public:
    LevelEPartA();

    std::string_view className() const override { return "LevelEPartA"; }
};

}  // namespace levele::part1
