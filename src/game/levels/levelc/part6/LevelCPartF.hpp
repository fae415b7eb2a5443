#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levelc::part6 {

// Part C6: two splitting flies and two bees; every prey point comes from their pieces.
class LevelCPartF final : public CGameScreenLevelLayer {
public:
    LevelCPartF();

    std::string_view className() const override { return "LevelCPartF"; }
};

}  // namespace levelc::part6
