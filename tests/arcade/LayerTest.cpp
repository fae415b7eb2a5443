// The arcade play layer: its scene, the tap aim, the tongue's flight and the frog.
#include <gtest/gtest.h>

#include <cmath>

#include "KLG.hpp"
#include "data/account/AccountProxy.hpp"
#include "game/arcade/level/stage/StageStoryManager.hpp"
#include "game/arcade/library/arcadefrog/ArcadeFrog.hpp"
#include "tests/arcade/ArcadeRig.hpp"

using arcadetest::ArcadeRig;

namespace {
int frameAfterTap(ArcadeRig& r, double x, double y) {
    r.tapAt(x, y);
    const int frame = r.level->frog->turnMotionMC->currentFrame();
    r.untilHome();
    return frame;
}
}  // namespace

TEST(ArcadeLayer, BuildsTheSceneAndStartsStageZeroOnTheStage) {
    ArcadeRig r;
    r.open();
    ArcadeLevel1& level = *r.level;
    EXPECT_EQ(level.gameData->name, "arcade");
    ASSERT_TRUE(level.flysHolder);
    EXPECT_FALSE(level.flysHolder->touchable());
    // Stage 0: one crossing fly, no bees.
    EXPECT_EQ(level.hunts.size(), 1u);
    EXPECT_TRUE(level.hunters.empty());
    EXPECT_EQ(r.preyOf("afly01").size(), 1u);
    EXPECT_FALSE(r.preyOf("afly01")[0]->landable);
    EXPECT_EQ(level.storyMan->currentStageIndex, 0);
    EXPECT_EQ(level.attackSpeed, 60);
    EXPECT_EQ(level.frog->liveMode, "stand");
    EXPECT_TRUE(r.rig.logged("new stage story created : 0"));
    // Bottom to top: background, tongue, tip, frog, holder.
    EXPECT_EQ(level.playLayer->getChildIndex(level.tangue), 1);
    EXPECT_EQ(level.playLayer->getChildIndex(level.dummyHit), 2);
    EXPECT_EQ(level.playLayer->getChildIndex(level.frog), 3);
    EXPECT_EQ(level.playLayer->getChildIndex(level.flysHolder), 4);
    EXPECT_EQ(r.rig.plays(ArcadeGameScreenGameLayer::getAmbianceSound(r.background)), 1);
}

TEST(ArcadeLayer, TheFirstArcadeGameOpensTheTutorialPausedAndSavesTheFlag) {
    ArcadeRig r;
    auto account = KLG::getProxy<AccountProxy>(AccountProxy::NAME);
    account->data().firstArcadeTuto = 1;
    r.open();
    EXPECT_EQ(r.hud->tutorials, 1);
    EXPECT_EQ(account->data().firstArcadeTuto, 0);
    EXPECT_FALSE(r.level->touchable());
    r.tapAt(570, 300);
    EXPECT_FALSE(r.level->shoted);
}

TEST(ArcadeLayer, TapsAreTakenOnAndAboveTheHeadLineOnly) {
    ArcadeRig r;
    r.open();
    r.tapAt(700, 525.5);
    EXPECT_FALSE(r.level->shoted);
    r.tapAt(700, 525);
    EXPECT_TRUE(r.level->shoted);
    EXPECT_EQ(r.level->targetShotX, 700);
    EXPECT_EQ(r.level->targetShotWidth, 130);
    // A second tap while the tongue is out is ignored.
    r.tapAt(300, 200);
    EXPECT_EQ(r.level->targetShotX, 700);
    r.untilHome();
    // The catch box: 76 x 76 about the tap.
    r.tapAt(300, 200);
    EXPECT_EQ(r.level->targetArea, display::Rectangle(262, 162, 76, 76));
}

TEST(ArcadeLayer, TheHeadTurnsTowardTheTap) {
    ArcadeRig r;
    r.open();
    const int frames = r.level->frog->turnMotionMC->numFrames();
    ASSERT_GE(frames, 31);
    EXPECT_NEAR(frameAfterTap(r, 570, 100), frames / 2, 1);
    EXPECT_EQ(frameAfterTap(r, 1, 524), 30);     // far left: the cap
    EXPECT_EQ(frameAfterTap(r, 1135, 524), 1);   // far right
    EXPECT_EQ(frameAfterTap(r, 1135, 525), 1);   // on the line to the right
    EXPECT_EQ(frameAfterTap(r, 1, 525), ArcadeFrog::STAND_FRAME);  // on the line to the left: unchanged
    // The tongue points from the head to the tap.
    r.tapAt(370, 325);
    EXPECT_NEAR(r.level->tangue->rotation(), -3 * M_PI / 4, 1e-6);
    r.untilHome();
    EXPECT_EQ(r.level->frog->turnMotionMC->currentFrame(), ArcadeFrog::STAND_FRAME);
}

TEST(ArcadeLayer, AnAtlasWithFewerTurnFramesShowsItsLast) {
    ArcadeRig r;
    r.open();
    auto& clip = r.level->frog->turnMotionMC;
    std::vector<std::shared_ptr<display::Texture>> few;
    for (int i = 0; i < 10; ++i) few.push_back(display::Texture::empty(10, 10));
    clip = std::make_shared<display::MovieClip>(few, 20);
    r.tapAt(1, 524);
    EXPECT_EQ(clip->currentFrame(), 9);
}

TEST(ArcadeLayer, AShotOf400TakesNineteenFramesOutAndEighteenBack) {
    struct Case {
        bool superSpeed;
        int out, back;
    };
    for (const Case c : {Case{false, 19, 18}, Case{true, 8, 7}}) {
        ArcadeRig r;
        r.open();
        if (c.superSpeed) r.level->enableSuperSpeed();
        r.tapAt(570, 125);
        EXPECT_EQ(r.passesUntil([&] { return r.level->toHome; }), c.out) << c.superSpeed;
        EXPECT_EQ(r.untilHome(), c.back) << c.superSpeed;
        EXPECT_FALSE(r.level->dummyHit->visible());
        EXPECT_EQ(r.level->tangueLength(), 0);
    }
}

TEST(ArcadeLayer, ATapOnTheHeadTurnsAtOnceAndIsHomeInTheNextFrame) {
    ArcadeRig r;
    r.open();
    r.tapAt(570, 525);
    r.passes(1);
    EXPECT_TRUE(r.level->toHome);
    r.passes(1);
    EXPECT_FALSE(r.level->shoted);
}

TEST(ArcadeLayer, NoCharacterMovesInTheTurningAndTheArrivalFrames) {
    ArcadeRig r;
    r.open();
    auto fly = r.preyOf("afly01").at(0);
    r.tapAt(570, 125);
    int previous = fly->updates;
    int still = 0;
    while (r.level->shoted) {
        r.passes(1);
        if (fly->updates == previous) ++still;
        previous = fly->updates;
    }
    EXPECT_EQ(still, 2);
}

TEST(ArcadeLayer, SuperSpeedLateInALongLegStillEndsTheShot) {
    // Switching to the short duration after more frames than it has used to carry the
    // tongue away for ever and freeze the game.
    for (int late : {17, 18, 25}) {
        ArcadeRig r;
        r.open();
        r.tapAt(1, 1);
        r.passes(late);
        r.level->enableSuperSpeed();
        EXPECT_GT(r.untilHome(), 0) << late;
        EXPECT_LT(r.level->tangueLength(), 1) << late;
        r.tapAt(570, 300);
        EXPECT_TRUE(r.level->shoted) << "the next tap shoots";
    }
}

TEST(ArcadeLayer, PauseStopsTapsAndResumeRegrowsAnOutgoingTongue) {
    ArcadeRig r;
    r.open();
    r.tapAt(570, 125);
    r.passes(5);
    r.level->pause();
    EXPECT_FALSE(r.level->touchable());
    r.level->resume();
    EXPECT_EQ(r.level->tangueLength(), 0);
    EXPECT_FALSE(r.level->dummyHit->visible());
    EXPECT_TRUE(r.level->shoted);
    EXPECT_GT(r.untilHome(), 0);
}

TEST(ArcadeFrogStupor, CountsPassesOfTheListAndRunsTheStingsCallbackAgain) {
    ArcadeRig r;
    r.open();
    ArcadeFrog& frog = *r.level->frog;
    int calls = 0;
    frog.stungByBee([&] { ++calls; });
    // The first run of the step falls in the pass that began it: the stupor began outside
    // a pass here, so the passes count from the next.
    EXPECT_EQ(r.passesUntil([&] { return !frog.damaged; }), 52);
    EXPECT_EQ(calls, 1);
    r.tapAt(570, 300);
    r.untilHome();
    r.level->makeFrogStupor(100);
    r.tapAt(570, 300);
    EXPECT_FALSE(r.level->shoted) << "a stunned frog refuses taps";
    EXPECT_EQ(r.passesUntil([&] { return !frog.damaged; }), 102);
    EXPECT_EQ(calls, 2);
    // No count while paused: the layer runs no list.
    frog.makeStupor(10);
    r.level->pause();
    r.rig.frames(30);
    EXPECT_TRUE(frog.damaged);
}

TEST(ArcadeFrogStupor, ATapWhileEatingCutsTheMealShort) {
    ArcadeRig r;
    r.open();
    r.level->frog->toEat();
    EXPECT_EQ(r.level->frog->liveMode, "feeding");
    r.tapAt(570, 300);
    EXPECT_EQ(r.level->frog->liveMode, "stand");
    EXPECT_TRUE(r.level->frog->turnMotionMC->visible());
}
