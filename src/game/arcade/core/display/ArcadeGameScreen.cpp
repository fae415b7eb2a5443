/*
 * Joins an arcade play layer and its menu layer into one screen, which holds both. make builds the
 * layer first because the menu is constructed with it; the constructor then links the layer back
 * to the menu and adds the two as children, the menu last and so on top.
 */
#include "game/arcade/core/display/ArcadeGameScreen.hpp"

#include <stdexcept>

#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/arcade/level/ArcadeLevel1.hpp"
#include "game/arcade/plamenuarcade/PlayMenuArcadeGame.hpp"

ArcadeGameScreen::ArcadeGameScreen(std::shared_ptr<ArcadeGameScreenGameLayer> level,
                                   std::shared_ptr<PlayMenuArcadeGame> gameinterface)
    : levelLayer(std::move(level)), interfaceLayer(std::move(gameinterface)) {
    if (!levelLayer || !interfaceLayer) throw std::invalid_argument("an arcade screen needs its play layer and its menu");
    // A weak link: the layer does not keep the menu alive, interfaceLayer does.
    levelLayer->playMenu = interfaceLayer;
    addChild(levelLayer);
    addChild(interfaceLayer);
}

std::shared_ptr<ArcadeGameScreen> ArcadeGameScreen::make(const std::string& backgroundName) {
    auto level = std::make_shared<ArcadeLevel1>(backgroundName);
    auto menu = std::make_shared<PlayMenuArcadeGame>(level);
    return std::make_shared<ArcadeGameScreen>(std::move(level), std::move(menu));
}

std::shared_ptr<GameLayer> ArcadeGameScreen::getLevelLayer() const { return levelLayer; }

std::shared_ptr<IPlayMenuArcadeGame> ArcadeGameScreen::getInterfaceLayer() const { return interfaceLayer; }

void ArcadeGameScreen::dispose() {
    removeChild(levelLayer, true);
    removeChild(interfaceLayer, true);
    display::Sprite::dispose();
}
