#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelb::part5 {

// Part B5: as B4.
class LevelBPartE final : public CGameScreenLevelLayer {
public:
    LevelBPartE();

    std::string_view className() const override { return "LevelBPartE"; }
};

}  // namespace levelb::part5
