/*
 * Builds the table of screen factories that the state engine works from. Chapters are registered
 * first; then each entry is filled with a callable, so no screen or arcade group is made until the
 * engine calls it. Menu screens take no arguments, while play screens receive their level layer or
 * background name at the call.
 */
#include "application/GameScreenClasses.hpp"

#include "application/GameChapters.hpp"
#include "game/arcade/core/display/ArcadeGameScreen.hpp"
#include "game/arcade/level/ArcadeLevelAssetsGroup.hpp"
#include "game/arcade/level/ArcadeLevelSoundGroup.hpp"
#include "game/core/display/screens/ClassicGameScreen.hpp"
#include "game/screen/endgame/EndGameStoryScreen.hpp"
#include "game/screen/mainmenu/MainMenuScreen.hpp"
#include "game/screen/map/MapScreen.hpp"

namespace {

template <class Screen>
StateEngineClasses::ScreenClass screenClass() {
    return {Screen::NAME, [] { return std::make_shared<Screen>(); }};
}

}  // namespace

StateEngineClasses GameScreenClasses::standard() {
    GameChapters::registerAll();
    StateEngineClasses classes;
    classes.mainMenu = screenClass<MainMenuScreen>();
    classes.map = screenClass<MapScreen>();
    classes.endGame = screenClass<EndGameStoryScreen>();
    classes.classicGameScreen = [](std::shared_ptr<CGameScreenLevelLayer> level) {
        return ClassicGameScreen::make(std::move(level));
    };
    // Each call makes a fresh pair of groups. The assets come first because their background name
    // picks the ambiance sound and is handed back with them.
    classes.arcadeGroups = [] {
        auto assets = std::make_shared<ArcadeLevelAssetsGroup>();
        auto sounds = std::make_shared<ArcadeLevelSoundGroup>();
        sounds->selectAmbianceSound(assets->backgroundName());
        return StateEngineClasses::ArcadeGroups{assets, assets->backgroundName(), sounds};
    };
    classes.arcadeGameScreen = [](const std::string& backgroundName) { return ArcadeGameScreen::make(backgroundName); };
    return classes;
}
