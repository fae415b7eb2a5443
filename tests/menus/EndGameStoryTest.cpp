/*
 * Tests the story-end screen on a MenuRig: what it puts on the stage, how it answers a tap and
 * BACK, and what disposing of it releases. EndScreen does the common start, showing the screen and
 * running frames until `hdldrd` is recorded, so a test body begins with the picture already built.
 * The tests then read the recorded states, the listed sounds and the asset manager.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/SoundList.hpp"
#include "game/screen/endgame/EndGameStoryScreen.hpp"
#include "platform/display/Button.hpp"
#include "tests/menus/MenuRig.hpp"

namespace {

using menustest::MenuRig;

// The listener goes on before the screen is shown, so an `onloaded` sent at any point of the
// loading is counted.
struct EndScreen {
    explicit EndScreen(MenuRig& rig) : screen(std::make_shared<EndGameStoryScreen>()) {
        screen->addEventListener("onloaded", [this](display::Event&) { ++onloaded; });
        rig.show(EndGameStoryScreen::NAME, screen);
        EXPECT_TRUE(rig.framesUntil("hdldrd"));
    }
    std::shared_ptr<EndGameStoryScreen> screen;
    int onloaded = 0;
};

TEST(EndGameStory, ShowsItsPictureAsOneButtonFittedToTheScreen) {
    MenuRig rig(1280, 720);
    EndScreen end(rig);
    EXPECT_EQ(rig.states->states, (std::vector<std::string>{"shldr", "hdldrd"}));
    EXPECT_EQ(end.onloaded, 1);
    ASSERT_EQ(end.screen->numChildren(), 1);
    auto picture = std::dynamic_pointer_cast<display::Button>(end.screen->getChildAt(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->upState(), rig.assets().getTexture(EGSAssetGroup::BG));
    EXPECT_EQ(picture->scaleWhenDown(), 1);
    EXPECT_EQ(picture->width(), 1136);
    EXPECT_EQ(picture->height(), 768);
    // 1280 / 1136 = 1.12676, so the height becomes 768 × 1.12676 = 865.35, which is 145.35 more
    // than 720. Half of that, 72.68, lies above the top edge and rounds to y = −73.
    EXPECT_NEAR(end.screen->scaleFactor, 1.12676, 1e-4);
    EXPECT_EQ(end.screen->y(), -73);
    // Loaded with the group, never shown.
    EXPECT_NE(rig.assets().getTexture(EGSAssetGroup::returnMenuButton), nullptr);
}

TEST(EndGameStory, OnlyTheFirstTapReturnsToTheMenu) {
    MenuRig rig;
    EndScreen end(rig);
    rig.tapAt(500, 400);
    EXPECT_EQ(rig.plays(SoundList::TAB_01), 1);
    rig.frame();
    rig.tapAt(600, 300);
    EXPECT_EQ(rig.states->count("pnmnmn"), 1);
    EXPECT_EQ(rig.plays(SoundList::TAB_01), 1);
    EXPECT_FALSE(end.screen->hasEventListener("triggered"));
}

// Only the main menu lets BACK leave the game: at the story's end it does nothing.
TEST(EndGameStory, BackDoesNotLeaveTheGame) {
    MenuRig rig;
    EndScreen end(rig);
    rig.host.keyDown(16777238);
    EXPECT_FALSE(rig.host.quitRequested());
    EXPECT_EQ(rig.states->count("pnmnmn"), 0);
}

// Leaving drops the group, so the next story end loads its picture again.
TEST(EndGameStory, DisposeDropsTheGroupAndTheNextOneLoadsItAgain) {
    MenuRig rig;
    {
        EndScreen end(rig);
        end.screen->removeFromParent();
        end.screen->dispose();
        EXPECT_TRUE(rig.logged("[EndGameStoryScreen]- disposing..."));
        EXPECT_EQ(rig.assets().getTexture(EGSAssetGroup::BG), nullptr);
        EXPECT_EQ(end.screen->numChildren(), 0);
    }
    EndScreen again(rig);
    EXPECT_EQ(again.onloaded, 1);
    // The recorder lives as long as the rig, so both screens count: one finished load each.
    EXPECT_EQ(rig.states->count("hdldrd"), 2);
}

}  // namespace
