// The arcade's menu layer: the best score as it rises, is stored and saved; pause and game
// over; a pause that comes while the game is over or under the tutorial; the score limit;
// the tutorial of the first game.
#include <gtest/gtest.h>

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "data/account/AccountDataVO.hpp"
#include "game/SoundList.hpp"
#include "game/arcade/plamenuarcade/ArcadeTutorialVC.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tests/arcadescreen/ArcadeRig.hpp"

namespace arcadescreentest {
namespace {

const std::string SAVE = ApplicationStates::SAVE_GAME;

// Stored best 100: the best on show follows the score up; a pause below it shows the best
// on show and stores the score that beat the stored one; game over shows the stored best.
TEST(ArcadeMenu, TheBestRisesWithTheScoreAndIsStoredWhenBeaten) {
    ArcadeRig arcade;
    arcade.account().arcadeScore = 100;
    arcade.open();
    PlayMenuArcadeGame& menu = arcade.menu();
    menu.score(150);
    EXPECT_EQ(arcade.hud().labelHighScore->text(), "150");
    menu.score(130);
    EXPECT_EQ(arcade.hud().labelHighScore->text(), "150");
    EXPECT_EQ(arcade.account().arcadeScore, 100) << "nothing is stored while playing";

    menu.pause();
    EXPECT_EQ(arcade.panel().captionCurrentHightScore->text(), "150");
    EXPECT_EQ(arcade.panel().captionCurrentScore->text(), "130");
    EXPECT_EQ(arcade.account().arcadeScore, 130);
    EXPECT_EQ(arcade.sent(SAVE), 1);

    menu.resume();
    menu.score(120);
    menu.lifeCount(0);
    EXPECT_EQ(menu.phase(), PlayMenuArcadeGame::Phase::Over);
    EXPECT_EQ(arcade.panel().mode(), PlayMenuState::PART_COMPLETED);
    EXPECT_EQ(arcade.panel().captionCurrentHightScore->text(), "130");
    EXPECT_EQ(arcade.panel().captionCurrentScore->text(), "120");
    EXPECT_EQ(arcade.account().arcadeScore, 130) << "a lower score never replaces the best";
    EXPECT_EQ(arcade.sent(SAVE), 2) << "game over saves whether or not the best rose";
}

TEST(ArcadeMenu, AGameOverAboveTheBestStoresIt) {
    ArcadeRig arcade;
    arcade.account().arcadeScore = 100;
    arcade.open();
    arcade.menu().score(-40);
    EXPECT_EQ(arcade.hud().labelScore->text(), "-40");
    EXPECT_EQ(arcade.hud().labelHighScore->text(), "100");
    arcade.menu().score(250);
    arcade.menu().lifeCount(-1);
    EXPECT_EQ(arcade.account().arcadeScore, 250);
    EXPECT_EQ(arcade.panel().captionCurrentHightScore->text(), "250");
    EXPECT_EQ(arcade.sent(SAVE), 1);
}

// The host deactivating the application sends "pause" while the game-over panel is up:
// the sounds pause (the state engine does that), and nothing else changes: no resume
// button, the layer stays paused once, nothing more is saved.
TEST(ArcadeMenu, APauseDuringGameOverChangesNothing) {
    ArcadeRig arcade;
    arcade.open();
    arcade.menu().score(70);
    arcade.menu().lifeCount(0);
    ASSERT_EQ(arcade.layer->pauses, 1);
    const int saves = arcade.sent(SAVE);

    arcade.menu().pause();
    arcade.pressBack();
    EXPECT_EQ(arcade.panel().mode(), PlayMenuState::PART_COMPLETED);
    EXPECT_FALSE(arcade.panel().controls->resumeButton->visible());
    EXPECT_EQ(arcade.layer->pauses, 1);
    EXPECT_EQ(arcade.sent(SAVE), saves);
    arcade.menu().resume();
    EXPECT_TRUE(arcade.layer->paused) << "a game that is over is never resumed";
    EXPECT_FALSE(arcade.hud().visible());
}

// The rest of the pass that ended the game still runs: a drain and a later loss in it
// show on the HUD and the loss sounds; the game over itself is not repeated (one pause,
// one save).
TEST(ArcadeMenu, TheRestOfThePassThatEndsTheGameStillShows) {
    ArcadeRig arcade;
    arcade.open();
    arcade.menu().score(70);
    arcade.menu().lifeCount(0);
    const int saves = arcade.sent(SAVE);
    const int sounds = arcade.rig.plays(SoundList::LOST_LIFE);

    arcade.menu().score(40);
    arcade.menu().lifeCount(-1);
    EXPECT_EQ(arcade.menu().score(), 40);
    EXPECT_EQ(arcade.hud().labelScore->text(), "40");
    EXPECT_EQ(arcade.menu().lifeCount(), -1);
    EXPECT_EQ(arcade.hud().lifeCount(), -1);
    EXPECT_EQ(arcade.rig.plays(SoundList::LOST_LIFE), sounds + 1);
    EXPECT_EQ(arcade.menu().phase(), PlayMenuArcadeGame::Phase::Over);
    EXPECT_EQ(arcade.layer->pauses, 1);
    EXPECT_EQ(arcade.sent(SAVE), saves);
}

// Past 2147483647 - 20 the game is over; the score the panel shows is the one that ended it.
TEST(ArcadeMenu, TheScoreLimitEndsTheGame) {
    ArcadeRig arcade;
    arcade.open();
    arcade.menu().score(PlayMenuArcadeGame::kScoreLimit);
    EXPECT_EQ(arcade.menu().phase(), PlayMenuArcadeGame::Phase::Playing);
    arcade.menu().score(PlayMenuArcadeGame::kScoreLimit + 1);
    EXPECT_EQ(arcade.menu().phase(), PlayMenuArcadeGame::Phase::Over);
    EXPECT_EQ(arcade.account().arcadeScore, PlayMenuArcadeGame::kScoreLimit + 1);
    EXPECT_EQ(arcade.panel().captionCurrentScore->text(), "2147483628");
}

// The pause button and BACK pause once; the panel's resume brings the game back.
TEST(ArcadeMenu, PauseButtonAndBackPauseAndResumeGoesOn) {
    ArcadeRig arcade;
    arcade.open();
    arcade.rig.tap(*arcade.hud().pauseButton);
    EXPECT_EQ(arcade.menu().phase(), PlayMenuArcadeGame::Phase::Paused);
    EXPECT_EQ(arcade.panel().mode(), PlayMenuState::PAUSE);
    EXPECT_TRUE(arcade.panel().controls->resumeButton->visible());
    EXPECT_FALSE(arcade.hud().visible());
    arcade.pressBack();
    EXPECT_EQ(arcade.layer->pauses, 1);

    arcade.rig.tap(arcade.button("resume"));
    EXPECT_EQ(arcade.menu().phase(), PlayMenuArcadeGame::Phase::Playing);
    EXPECT_FALSE(arcade.layer->paused);
    EXPECT_FALSE(arcade.panel().visible());
    EXPECT_TRUE(arcade.hud().visible());
    arcade.pressBack();
    EXPECT_EQ(arcade.layer->pauses, 2);
    EXPECT_EQ(arcade.menu().phase(), PlayMenuArcadeGame::Phase::Paused);
}

// The first arcade game: the tutorial covers it with the layer paused and the HUD hidden;
// the flag is stored as it opens. BACK and "pause" change nothing under it; a touch that
// ends on it takes it away and the game goes on.
TEST(ArcadeMenu, TheTutorialHoldsTheGameUntilTouchedAway) {
    ArcadeRig arcade;
    arcade.account().firstArcadeTuto = 1;
    arcade.open();
    arcade.menu().openTutorial();
    EXPECT_EQ(arcade.account().firstArcadeTuto, 0);
    EXPECT_EQ(arcade.menu().phase(), PlayMenuArcadeGame::Phase::Tutorial);
    EXPECT_TRUE(arcade.layer->paused);
    EXPECT_FALSE(arcade.hud().visible());
    auto* tutorial = dynamic_cast<ArcadeTutorialVC*>(
        arcade.menu().getChildAt(arcade.menu().numChildren() - 1).get());
    ASSERT_NE(tutorial, nullptr) << "the tutorial is on top of the menu layer";

    arcade.menu().pause();
    arcade.pressBack();
    EXPECT_FALSE(arcade.panel().visible());
    EXPECT_EQ(arcade.menu().phase(), PlayMenuArcadeGame::Phase::Tutorial);
    EXPECT_EQ(arcade.layer->pauses, 1);

    arcade.rig.stage->processTouch(1, display::TouchPhase::Began, 300, 300);
    EXPECT_EQ(arcade.menu().phase(), PlayMenuArcadeGame::Phase::Tutorial) << "a press alone keeps it up";
    arcade.rig.stage->processTouch(1, display::TouchPhase::Ended, 300, 300);
    EXPECT_EQ(arcade.menu().phase(), PlayMenuArcadeGame::Phase::Playing);
    EXPECT_FALSE(arcade.layer->paused);
    EXPECT_TRUE(arcade.hud().visible());
    EXPECT_FALSE(arcade.panel().visible());
    EXPECT_EQ(arcade.menu().numChildren(), 2) << "the tutorial is gone";
}

// A screen disposed in the middle of play (a repeat, a quit) leaves no BACK listener and
// no red step behind: BACK reaches only the game shown now.
TEST(ArcadeMenu, ADisposedHudHearsNoBackAndLeavesNoStep) {
    ArcadeRig arcade;
    arcade.open();
    arcade.menu().lifeCount(5);
    const std::shared_ptr<StandInLayer> old = arcade.layer;
    ASSERT_EQ(old->updates.length(), 1);
    arcade.open();
    EXPECT_EQ(old->updates.length(), 0);
    arcade.pressBack();
    EXPECT_EQ(old->pauses, 0);
    EXPECT_EQ(arcade.layer->pauses, 1);
}

}  // namespace
}  // namespace arcadescreentest
