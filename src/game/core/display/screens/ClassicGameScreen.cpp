/*
 * Joins a play layer and its menu into one screen, stacked by the order of the addChild calls. The
 * layer is also handed the menu, so each side can reach the other once the constructor is done.
 */
#include "game/core/display/screens/ClassicGameScreen.hpp"

#include <stdexcept>

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"

ClassicGameScreen::ClassicGameScreen(std::shared_ptr<CGameScreenLevelLayer> level,
                                     std::shared_ptr<PlayGameMenuClassic> gameinterface)
    : interfaceLayer(std::move(gameinterface)), levelLayer(std::move(level)) {
    if (!levelLayer || !interfaceLayer) throw std::invalid_argument("a story play screen needs its part and its play menu");
    addChild(levelLayer);
    levelLayer->playMenu = interfaceLayer;
    addChild(interfaceLayer);
}

std::shared_ptr<ClassicGameScreen> ClassicGameScreen::make(std::shared_ptr<CGameScreenLevelLayer> level) {
    // The menu takes a copy of the pointer here because the next statement moves `level` away;
    // built in the same call, it could receive an empty one.
    auto menu = std::make_shared<PlayGameMenuClassic>(level);
    return std::make_shared<ClassicGameScreen>(std::move(level), std::move(menu));
}

std::shared_ptr<IPlayGameMenuClassic> ClassicGameScreen::getInterfaceLayer() const { return interfaceLayer; }

void ClassicGameScreen::dispose() {
    removeChild(levelLayer, true);
    removeChild(interfaceLayer, true);
    display::Sprite::dispose();
}
