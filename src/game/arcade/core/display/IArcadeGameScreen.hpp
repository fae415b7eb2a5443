#pragma once
#include <memory>

#include "game/arcade/plamenuarcade/IPlayMenuArcadeGame.hpp"
#include "game/core/display/screenlayer/GameLayer.hpp"

// The arcade play screen as the state engine and the screen root see it.
class IArcadeGameScreen {
public:
    virtual ~IArcadeGameScreen() = default;

    virtual std::shared_ptr<GameLayer> getLevelLayer() const = 0;
    virtual std::shared_ptr<IPlayMenuArcadeGame> getInterfaceLayer() const = 0;
};
