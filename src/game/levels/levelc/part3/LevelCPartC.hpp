#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelc::part3 {

// Part C3: two flies, a splitting fly and two bees.
class LevelCPartC final : public CGameScreenLevelLayer {
public:
    LevelCPartC();

    std::string_view className() const override { return "LevelCPartC"; }
};

}  // namespace levelc::part3
