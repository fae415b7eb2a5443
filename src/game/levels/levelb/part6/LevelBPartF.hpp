#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelb::part6 {

// Part B6: two flies, two blood-sucking flies, a gold fly and two bees.
class LevelBPartF final : public CGameScreenLevelLayer {
public:
    LevelBPartF();

    std::string_view className() const override { return "LevelBPartF"; }
};

}  // namespace levelb::part6
