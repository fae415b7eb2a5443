#pragma once
#include <memory>

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/playmenu/IPlayGameMenuClassic.hpp"

// The story play screen as the state engine and the screen root see it: the part's play
// layer and its play menu drawn over it.
class IClassicGameScreen {
public:
    virtual ~IClassicGameScreen() = default;

    virtual std::shared_ptr<CGameScreenLevelLayer> getLevelLayer() const = 0;
    virtual std::shared_ptr<IPlayGameMenuClassic> getInterfaceLayer() const = 0;
};
