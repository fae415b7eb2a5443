#pragma once
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

namespace levela::part6 {

// Part A6: three landing flies, a gold fly, a bee; the part asks for a full-screen advert at its start.
class LevelAPartF final : public CGameScreenLevelLayer {
public:
    LevelAPartF();

    std::string_view className() const override { return "LevelAPartF"; }
};

}  // namespace levela::part6
