#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levela::part4 {

// Part A4: four landing flies, one may land, and a gold fly; the turtle further up.
class LevelAPartD final : public CGameScreenLevelLayer {
public:
    LevelAPartD();

    std::string_view className() const override { return "LevelAPartD"; }
};

}  // namespace levela::part4
