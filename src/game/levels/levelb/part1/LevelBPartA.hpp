#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelb::part1 {

// Part B1: three flies, a gold fly and a bee.
class LevelBPartA final : public CGameScreenLevelLayer {
public:
    LevelBPartA();

    std::string_view className() const override { return "LevelBPartA"; }
};

}  // namespace levelb::part1
