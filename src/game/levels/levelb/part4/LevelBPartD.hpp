#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelb::part4 {

// Part B4: two flies, a blood-sucking fly, two gold flies and two bees.
class LevelBPartD final : public CGameScreenLevelLayer {
public:
    LevelBPartD();

    std::string_view className() const override { return "LevelBPartD"; }
};

}  // namespace levelb::part4
