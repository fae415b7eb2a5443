#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levele::part5 {

// Part E5: the second blood-sucking fly, two fruit flies, the gold fly and two bees; it
// asks for an advert at its start.
class LevelEPartE final : public CGameScreenLevelLayer {
public:
    LevelEPartE();

    std::string_view className() const override { return "LevelEPartE"; }
};

}  // namespace levele::part5
