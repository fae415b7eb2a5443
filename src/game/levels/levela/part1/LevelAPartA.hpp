#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levela::part1 {

// Part A1: six landing flies, two of them may land; the aim box reaches to x = 15.
class LevelAPartA final : public CGameScreenLevelLayer {
public:
    LevelAPartA();

    std::string_view className() const override { return "LevelAPartA"; }
};

}  // namespace levela::part1
