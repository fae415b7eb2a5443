#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelb::part3 {

// Part B3: part B2 and the first blood-sucking fly.
class LevelBPartC final : public CGameScreenLevelLayer {
public:
    LevelBPartC();

    std::string_view className() const override { return "LevelBPartC"; }
};

}  // namespace levelb::part3
