#pragma once
#include <functional>
#include <memory>
#include <string>

namespace display {
class DisplayObject;
}
class CGameScreenLevelLayer;
class GameSoundsGroup;
class TKAssetsGroup;

// The screens the state engine builds, handed to it when it is made, so that the engine
// depends on what it asks of them and not on how they are drawn.
struct StateEngineClasses {
    // A menu screen class: its registry name and a way to make one with no arguments.
    struct ScreenClass {
        std::string NAME;
        std::function<std::shared_ptr<display::DisplayObject>()> make;
    };

    // The arcade's groups as one game draws them: the asset group (its background drawn
    // when it is made), that background's path, and the sound group with the background's
    // ambience added.
    struct ArcadeGroups {
        std::shared_ptr<TKAssetsGroup> assets;
        std::string backgroundName;
        std::shared_ptr<GameSoundsGroup> sounds;
    };

    ScreenClass mainMenu;
    ScreenClass map;
    ScreenClass endGame;
    // PlayGameMenuClassic(level), then ClassicGameScreen(level, menu); the screen answers
    // IClassicGameScreen.
    std::function<std::shared_ptr<display::DisplayObject>(std::shared_ptr<CGameScreenLevelLayer> level)> classicGameScreen;
    // ArcadeLevelAssetsGroup and ArcadeLevelSoundGroup with selectAmbianceSound.
    std::function<ArcadeGroups()> arcadeGroups;
    // ArcadeLevel1(background), PlayMenuArcadeGame(level), ArcadeGameScreen(level, menu);
    // the screen answers IArcadeGameScreen.
    std::function<std::shared_ptr<display::DisplayObject>(const std::string& backgroundName)> arcadeGameScreen;
};
