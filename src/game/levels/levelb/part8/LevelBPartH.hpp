#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelb::part8 {

// Part B8: two flies, three blood-sucking flies, a gold fly and two bees that come back sooner.
class LevelBPartH final : public CGameScreenLevelLayer {
public:
    LevelBPartH();

    std::string_view className() const override { return "LevelBPartH"; }
};

}  // namespace levelb::part8
