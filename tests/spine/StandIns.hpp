#pragma once
// Small stand-ins for the screens the state engine builds: menu screens that load one
// picture behind the loading panel, story parts and their play menu, and the arcade.
#include <memory>
#include <string>
#include <vector>

#include "core/display/BaseApplicationScreen.hpp"
#include "game/arcade/core/display/IArcadeGameScreen.hpp"
#include "game/core/display/screens/IClassicGameScreen.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "game/core/data/GameSoundsGroup.hpp"
#include "runtime/eng/params/StateEngineClasses.hpp"

namespace spinetest {

// What the stand-ins did, for the tests to read.
struct Journal {
    std::vector<std::string> events;  // "pause G00", "mode G00 prtcmpltd", "dispose mainmenu", ...
    int count(const std::string& event) const;
    void clear() { events.clear(); }
};
Journal& journal();

// A menu screen: sends "shldr", loads a "screen" group named after it holding `picture`,
// builds itself on completion ("hdldrd", then "onloaded"), removes its group on dispose.
class TestMenuScreen : public BaseApplicationScreen {
public:
    TestMenuScreen(std::string name, std::string picture);
    std::string_view className() const override { return "TestMenuScreen"; }
    void dispose() override;

    const std::string name;
    bool built = false;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // a screen gone builds nothing
};

// A story part: its record names the part; pause and resume are journalled.
class TestPart : public CGameScreenLevelLayer {
public:
    TestPart(int levelNumber, int partNumber);
    std::string_view className() const override { return "TestPart"; }
    void pause() override;
    void resume() override;
    void dispose() override;

    std::string tag() const;
    bool paused = false;
    bool hadChapterPicture = false;  // the chapter's picture was loaded when the part was made
};

class TestPlayMenu : public display::Sprite, public IPlayGameMenuClassic {
public:
    explicit TestPlayMenu(std::shared_ptr<TestPart> level);
    const std::string& getMode() const override { return mode; }
    void setMode(const std::string& value) override;
    int getScore() const override { return score; }
    bool tutorialShown() const override { return tutorial; }
    void showCompleted(int best) override;

    std::shared_ptr<TestPart> level;
    std::string mode = PlayMenuState::PLAY;
    int score = 0;
    int bestShown = -1;  // the best score the completed panel was given
    bool tutorial = false;
};

class TestClassicScreen : public display::Sprite, public IClassicGameScreen {
public:
    TestClassicScreen(std::shared_ptr<TestPart> level, std::shared_ptr<TestPlayMenu> menu);
    std::string_view className() const override { return "TestClassicScreen"; }
    std::shared_ptr<CGameScreenLevelLayer> getLevelLayer() const override { return levelLayer; }
    std::shared_ptr<IPlayGameMenuClassic> getInterfaceLayer() const override { return interfaceLayer; }
    void dispose() override;

    std::shared_ptr<TestPart> levelLayer;
    std::shared_ptr<TestPlayMenu> interfaceLayer;
};

class TestArcadeLayer : public GameLayer {
public:
    explicit TestArcadeLayer(std::string background);
    void pause() override;
    void resume() override {}
    std::string background;
};

class TestArcadeMenu : public display::Sprite, public IPlayMenuArcadeGame {
public:
    void pause() override;
};

class TestArcadeScreen : public display::Sprite, public IArcadeGameScreen {
public:
    explicit TestArcadeScreen(const std::string& background);
    std::string_view className() const override { return "TestArcadeScreen"; }
    std::shared_ptr<GameLayer> getLevelLayer() const override { return levelLayer; }
    std::shared_ptr<IPlayMenuArcadeGame> getInterfaceLayer() const override { return interfaceLayer; }

    std::shared_ptr<TestArcadeLayer> levelLayer;
    std::shared_ptr<TestArcadeMenu> interfaceLayer;
};

// Menu screen names, and the pictures the stand-ins load.
inline const std::string MAIN_MENU = "mainmenu";
inline const std::string MAP = "map";
inline const std::string END_GAME = "endgame";
inline const std::string FX_SOUND = "sounds/fx/fly01.mp3";

// Chapter c's test groups: "level" + letter, type "gamescreen", its background; sounds: one
// effect and the chapter's ambience.
std::string chapterPicture(int levelNumber);
std::string chapterAmbience(int levelNumber);
// Fills the chapter tables with test parts; the chapters listed in `missing` stay out.
// A chapter in `broken` asks for a picture that does not exist.
void registerChapters(const std::vector<int>& missing = {}, const std::vector<int>& broken = {});

// The engine's classes, all stand-ins.
StateEngineClasses testClasses();

}  // namespace spinetest
