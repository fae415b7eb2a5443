#pragma once
#include "game/core/display/screenlayer/GameLayer.hpp"

// Base of every story part. The state engine sets `completed` when the part is won.
class CGameScreenLevelLayer : public GameLayer {
public:
    std::string_view className() const override { return "CGameScreenLevelLayer"; }

    bool completed = false;
};
