#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levela::part3 {

// Part A3: four landing flies, one may land; a gold fly brings the aim preview.
class LevelAPartC final : public CGameScreenLevelLayer {
public:
    LevelAPartC();

    std::string_view className() const override { return "LevelAPartC"; }
};

}  // namespace levela::part3
