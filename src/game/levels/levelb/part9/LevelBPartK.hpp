#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelb::part9 {

// Part B9: three blood-sucking flies, a gold fly and three bees; no plain fly.
class LevelBPartK final : public CGameScreenLevelLayer {
public:
    LevelBPartK();

    std::string_view className() const override { return "LevelBPartK"; }
};

}  // namespace levelb::part9
