#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelb::part2 {

// Part B2: three flies, two gold flies (one carries a bonus at a time) and a bee.
class LevelBPartB final : public CGameScreenLevelLayer {
public:
    LevelBPartB();

    std::string_view className() const override { return "LevelBPartB"; }
};

}  // namespace levelb::part2
