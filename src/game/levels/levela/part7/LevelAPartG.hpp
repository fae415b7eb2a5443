#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levela::part7 {

// Part A7: three landing flies, a gold fly and a bee that comes back sooner.
class LevelAPartG final : public CGameScreenLevelLayer {
public:
    LevelAPartG();

    std::string_view className() const override { return "LevelAPartG"; }
};

}  // namespace levela::part7
