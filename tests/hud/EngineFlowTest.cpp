// The story play screen under the game's own state engine, from the part's opening to the
// panel's buttons: the tutorial of a first run, a pause by BACK, the completion that opens
// the next part and saves, and the buttons that rebuild the screen acting once.
#include <gtest/gtest.h>

#include <algorithm>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "application/GameScreenClasses.hpp"
#include "assets/AssetsENUM.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "game/SoundList.hpp"
#include "game/core/data/GameSoundsGroup.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "platform/host/KeyboardEvent.hpp"
#include "runtime/eng/states/GameStates.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "sendState.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tests/hud/HudRig.hpp"

namespace hudtest {
namespace {

// Chapter A with stand-in parts of `duration` seconds over its real background picture.
void registerStandInChapter(int duration) {
    GameGenerators::clear();
    std::vector<GameGenerators::PartFactory> parts;
    for (int part = 0; part < GameGenerators::partCount(0); ++part) {
        parts.push_back([part, duration] {
            return std::make_shared<StandInPart>("partA" + std::to_string(part + 1), 0, part, duration);
        });
    }
    GameGenerators::registerChapter(
        0, std::move(parts),
        [] {
            auto group = std::make_shared<TKAssetsGroup>("levela", "gamescreen");
            group->textures.emplace_back(AssetsENUM::L1BG);
            return group;
        },
        [] {
            auto group = std::make_shared<GameSoundsGroup>();
            for (const std::string& url : {SoundList::ALERT_COUNTDOWN, SoundList::POTION_PROTECT,
                                           SoundList::LEVEL_COMPLETED, SoundList::LEVEL_FAIL}) {
                group->sounds.emplace_back(url, TKSoundManager::SOUND_FX);
            }
            return group;
        });
}

StateEngineClasses gameClasses() {
    StateEngineClasses classes = GameScreenClasses::standard();
    classes.classicGameScreen = [](std::shared_ptr<CGameScreenLevelLayer> level) {
        return ClassicGameScreen::make(std::move(level));
    };
    return classes;
}

class EngineFlow : public ::testing::Test {
protected:
    // Filled once the start-up has read the story map, which gives the part counts.
    void standIn() { registerStandInChapter(3); }
    void TearDown() override { GameGenerators::clear(); }

    ClassicGameScreen* shown() const {
        return dynamic_cast<ClassicGameScreen*>(ApplicationRoot::instance()->currentGameScreen.get());
    }
    StandInPart& part() const { return dynamic_cast<StandInPart&>(*shown()->levelLayer); }
    PlayGameMenuClassic& menu() const { return *shown()->interfaceLayer; }
    const display::Button& panelButton(const std::string& name) const {
        const PausePanelControlsVC& row = *menu().panel()->controls;
        for (const auto& each : {row.resumeButton, row.repeatButton, row.nextGameButton, row.quitButton}) {
            if (each->name() == name) return *each;
        }
        throw std::logic_error("no button " + name);
    }
    // Opens a part from the map's side and waits until its screen is shown.
    void play(menustest::MenuRig& rig, int partNumber) {
        sendState(GameStates::OPEN_GAME, OpenGameParamVO{0, partNumber});
        for (int i = 0; i < 120 && !(shown() && shown()->stage()); ++i) rig.frame();
        ASSERT_TRUE(shown() && shown()->stage()) << "part " << partNumber << " was not shown";
    }
};

// A first run: the tutorial covers the first part with its picture; BACK neither pauses
// nor leaves; its touch resumes the part and starts the clock. A later restart shows none.
TEST_F(EngineFlow, FirstRunTutorialThenPlay) {
    menustest::MenuRig rig(gameClasses());
    standIn();
    ASSERT_EQ(KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data().firstTuto, 1);
    play(rig, 0);
    ASSERT_TRUE(menu().tutorialShown());
    EXPECT_TRUE(rig.logged("the tutorial shows without it") == false) << "the first part loads its picture";
    EXPECT_TRUE(part().paused);
    rig.host.keyDown(host::backKeyCode);
    rig.frames(120);
    EXPECT_FALSE(rig.host.quitRequested());
    EXPECT_TRUE(menu().tutorialShown());
    EXPECT_EQ(menu().secondsLeft(), 3);

    rig.tapAt(500, 300);
    EXPECT_FALSE(part().paused);
    EXPECT_EQ(menu().getMode(), PlayMenuState::RESUME);
    EXPECT_TRUE(menu().playControl->visible());
    rig.frames(61);
    EXPECT_EQ(menu().secondsLeft(), 2);

    // Repeat from the pause panel: a new screen, no tutorial, the score back at 0.
    menu().score(40);
    rig.host.keyDown(host::backKeyCode);
    ASSERT_EQ(menu().getMode(), PlayMenuState::PAUSE);
    const ClassicGameScreen* before = shown();
    rig.tap(panelButton("repeat"));
    ASSERT_NE(shown(), before);
    EXPECT_FALSE(menu().tutorialShown());
    EXPECT_EQ(menu().score(), 0);
    EXPECT_EQ(menu().getMode(), PlayMenuState::PLAY);
}

// BACK in play pauses the part and shows the pause panel; BACK then does nothing; resume
// brings the part and the HUD back.
TEST_F(EngineFlow, BackPausesOnceAndResumeGoesOn) {
    menustest::MenuRig rig(gameClasses());
    standIn();
    KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data().firstTuto = 0;
    play(rig, 0);
    rig.host.keyDown(host::backKeyCode);
    EXPECT_TRUE(part().paused);
    EXPECT_EQ(part().pauses, 1);
    EXPECT_TRUE(menu().panel()->visible());
    rig.host.keyDown(host::backKeyCode);
    EXPECT_EQ(part().pauses, 1);
    EXPECT_FALSE(rig.host.quitRequested());
    rig.frames(300);
    EXPECT_EQ(menu().secondsLeft(), 3);

    rig.tap(panelButton("resume"));
    rig.tap(panelButton("resume"));
    EXPECT_FALSE(part().paused);
    EXPECT_EQ(part().resumes, 1);
    EXPECT_FALSE(menu().panel()->visible());
    EXPECT_TRUE(menu().playControl->visible());
}

// Time up with the goal reached: the part is recorded completed with its best score, the
// next part is opened and the game saved; the completed panel's "next" opens that part
// once, however often it is tapped.
TEST_F(EngineFlow, CompletionOpensTheNextPartAndNextActsOnce) {
    menustest::MenuRig rig(gameClasses());
    standIn();
    KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data().firstTuto = 0;
    MapProxy& map = *KLG::getProxy<MapProxy>(MapProxy::NAME);
    play(rig, 0);
    menu().score(650);
    rig.frames(3 * 60 + 1);
    EXPECT_EQ(menu().getMode(), PlayMenuState::PART_COMPLETED);
    EXPECT_TRUE(part().paused);
    ASSERT_NE(map.getUserLevelPart("partA1"), nullptr);
    EXPECT_EQ(map.getUserLevelPart("partA1")->status, "completed");
    EXPECT_EQ(map.getUserLevelPart("partA1")->score, 650);
    EXPECT_NE(map.getUserLevelPart("partA2"), nullptr);
    EXPECT_EQ(std::count_if(rig.log.begin(), rig.log.end(),
                            [](const std::string& line) { return line.find("game saved") != std::string::npos; }),
              1);

    rig.frames(40);
    const std::shared_ptr<display::DisplayObject> first = ApplicationRoot::instance()->currentGameScreen;
    const display::Rectangle next = panelButton("next").getBounds(nullptr);
    for (int tap = 0; tap < 2; ++tap) rig.tapAt(next.x + next.width / 2, next.y + next.height / 2);
    const ClassicGameScreen* second = shown();
    ASSERT_NE(second, first.get());
    EXPECT_EQ(second->levelLayer->gameData->name, "partA2");
    EXPECT_TRUE(first->isDisposed());
    rig.frames(5);
    EXPECT_EQ(shown(), second);
    EXPECT_EQ(map.getUserLevelPart("partA3"), nullptr);
}

}  // namespace
}  // namespace hudtest
