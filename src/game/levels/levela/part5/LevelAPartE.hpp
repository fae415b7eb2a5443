#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levela::part5 {

// Part A5: the first bee; the gold fly may bring a bee potion; the turtle faces the other way.
class LevelAPartE final : public CGameScreenLevelLayer {
public:
    LevelAPartE();

    std::string_view className() const override { return "LevelAPartE"; }
};

}  // namespace levela::part5
