#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levele::part2 {

// Part E2: the blood-sucking fly, two splitting flies, the gold fly and two bees; it asks
// for an advert at its start.
class LevelEPartB final : public CGameScreenLevelLayer {
public:
    LevelEPartB();

    std::string_view className() const override { return "LevelEPartB"; }
};

}  // namespace levele::part2
