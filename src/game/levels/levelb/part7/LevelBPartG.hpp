#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelb::part7 {

// Part B7: as B6.
class LevelBPartG final : public CGameScreenLevelLayer {
public:
    LevelBPartG();

    std::string_view className() const override { return "LevelBPartG"; }
};

}  // namespace levelb::part7
