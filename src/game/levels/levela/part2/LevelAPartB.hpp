#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levela::part2 {

// Part A2: six landing flies, two of them may land.
class LevelAPartB final : public CGameScreenLevelLayer {
public:
    LevelAPartB();

    std::string_view className() const override { return "LevelAPartB"; }
};

}  // namespace levela::part2
