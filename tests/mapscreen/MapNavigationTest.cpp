// Leaving the map: a part button opens its part, the quit button and BACK go back to the
// main menu, and the map asks for one screen only, never while its strip slides.
#include <gtest/gtest.h>

#include "runtime/eng/params/OpenGameParamVO.hpp"
#include "tests/mapscreen/MapRig.hpp"

namespace maptest {
namespace {

using Strings = std::vector<std::string>;

const Strings kOpenPart{"removecgma", "rCentSonds", "pngame"};
const Strings kMainMenu{"removecgma", "rCentSonds", "pnmnmn"};

int tapSounds() { return MapWorld::get().tapSoundsPlaying(); }

// The part asked for by the last "pngame".
OpenGameParamVO partAskedFor(const RecordingStateMachine& fsm) {
    for (auto it = fsm.sent.rbegin(); it != fsm.sent.rend(); ++it) {
        if (it->state != "pngame") continue;
        const auto* param = std::any_cast<OpenGameParamVO>(&it->params);
        EXPECT_NE(param, nullptr) << "pngame without an OpenGameParamVO";
        return param ? *param : OpenGameParamVO{-1, -1};
    }
    ADD_FAILURE() << "no pngame was sent";
    return {-1, -1};
}

TEST(MapNavigation, TappedPartOpensThatPartOfTheIslandShown) {
    struct Case {
        int swipes;  // islands to the right of the first
        int part;
    } cases[] = {{0, 0}, {0, 6}, {1, 3}, {1, 8}, {3, 9}, {5, 9}};
    for (const Case& c : cases) {
        MapRig rig(openedThrough(5, 9));
        for (int i = 0; i < c.swipes; ++i) rig.swipe(-300);
        ASSERT_EQ(rig.screen().currentLandAt, c.swipes);
        const std::size_t before = rig.fsm().sent.size();
        const int sounds = tapSounds();
        rig.tapButton(c.swipes, c.part);
        EXPECT_EQ(rig.fsm().statesSince(before), kOpenPart) << c.swipes << "," << c.part;
        EXPECT_EQ(tapSounds(), sounds + 1);
        EXPECT_EQ(partAskedFor(rig.fsm()), (OpenGameParamVO{c.swipes, c.part}));
    }
}

// The button carries its chapter and part: what its caption says, or where its island
// stands among the strip's children, does not decide what opens.
TEST(MapNavigation, APartButtonOpensThePartItCarries) {
    MapRig rig(openedThrough(1, 8));
    rig.swipe(-300);
    ASSERT_EQ(rig.screen().currentLandAt, 1);
    rig.button(1, 3).caption->setText("9");
    rig.screen().landHolder->setChildIndex(rig.screen().island(1), 0);
    rig.tapButton(0, 3);  // the island now first among the strip's children is chapter B
    EXPECT_EQ(partAskedFor(rig.fsm()), (OpenGameParamVO{1, 3}));
}

TEST(MapNavigation, LockedPartSendsNothing) {
    MapRig rig(openedThrough(0, 2));
    const std::size_t before = rig.fsm().sent.size();
    const int sounds = tapSounds();
    rig.tapButton(0, 3);
    rig.tapButton(0, 6);
    EXPECT_TRUE(rig.fsm().statesSince(before).empty());
    EXPECT_EQ(tapSounds(), sounds);
    rig.tapButton(0, 2);
    EXPECT_EQ(rig.fsm().statesSince(before), kOpenPart);
}

// A second finger taps a part of the island the first finger is dragging into view: the
// part belongs to that island, not to the island the strip rests on.
TEST(MapNavigation, ChapterComesFromTheIslandThatOwnsTheButton) {
    MapRig rig(openedThrough(1, 8));
    const display::Point grab = rig.islandPicturePoint(0);
    rig.press(grab.x, grab.y, 0);
    rig.move(grab.x - 800, grab.y, 0);
    ASSERT_EQ(rig.screen().currentLandAt, 0);
    const display::Point b1 = rig.buttonCentre(1, 0);
    ASSERT_GT(b1.x, 0);
    ASSERT_LT(b1.x, 1136);
    const std::size_t before = rig.fsm().sent.size();
    rig.tap(b1.x, b1.y, 1);
    EXPECT_EQ(rig.fsm().statesSince(before), kOpenPart);
    EXPECT_EQ(partAskedFor(rig.fsm()), (OpenGameParamVO{1, 0}));
}

TEST(MapNavigation, OnlyTheFirstNavigationCounts) {
    MapRig rig(openedThrough(0, 6));
    rig.tapButton(0, 4);
    const std::size_t after = rig.fsm().sent.size();
    const int sounds = tapSounds();
    rig.tapButton(0, 1);
    rig.tapQuit();
    rig.back();
    EXPECT_TRUE(rig.fsm().statesSince(after).empty());
    EXPECT_EQ(tapSounds(), sounds);
    EXPECT_EQ(partAskedFor(rig.fsm()), (OpenGameParamVO{0, 4}));
}

TEST(MapNavigation, QuitButtonReturnsToTheMainMenu) {
    MapRig rig(openedThrough(0, 0));
    const std::size_t before = rig.fsm().sent.size();
    const int sounds = tapSounds();
    rig.tapQuit();
    EXPECT_EQ(rig.fsm().statesSince(before), kMainMenu);
    EXPECT_EQ(tapSounds(), sounds + 1);
}

TEST(MapNavigation, BackReturnsToTheMainMenuAndIsTakenFromTheHost) {
    MapRig rig(openedThrough(0, 0));
    int laterListenerCalls = 0;
    const int later = rig.host().addKeyDownListener([&](host::KeyboardEvent&) { ++laterListenerCalls; });
    const std::size_t before = rig.fsm().sent.size();
    const int sounds = tapSounds();
    const int leftBefore = MapWorld::get().backsLeftToTheHost();
    rig.back();
    EXPECT_EQ(rig.fsm().statesSince(before), kMainMenu);
    EXPECT_EQ(tapSounds(), sounds + 1);
    EXPECT_EQ(MapWorld::get().backsLeftToTheHost(), leftBefore);
    EXPECT_EQ(laterListenerCalls, 0);
    rig.back();  // pressed again while the main menu loads
    EXPECT_EQ(rig.fsm().statesSince(before), kMainMenu);
    EXPECT_EQ(MapWorld::get().backsLeftToTheHost(), leftBefore);
    rig.host().removeKeyDownListener(later);
}

TEST(MapNavigation, OtherKeysAreLeftAlone) {
    MapRig rig(openedThrough(0, 0));
    int laterListenerCalls = 0;
    const int later = rig.host().addKeyDownListener([&](host::KeyboardEvent&) { ++laterListenerCalls; });
    const std::size_t before = rig.fsm().sent.size();
    rig.host().keyDown(13);
    EXPECT_TRUE(rig.fsm().statesSince(before).empty());
    EXPECT_EQ(laterListenerCalls, 1);
    rig.host().removeKeyDownListener(later);
}

TEST(MapNavigation, TapsAndBackWaitForTheSlideToEnd) {
    MapRig rig(openedThrough(1, 8));
    const display::Point grab = rig.islandPicturePoint(0);
    rig.drag(grab.x, grab.y, -300);
    rig.run(0.25);
    ASSERT_TRUE(rig.screen().tweening);
    const std::size_t before = rig.fsm().sent.size();
    const int leftBefore = MapWorld::get().backsLeftToTheHost();
    const int sounds = tapSounds();
    rig.tapButton(1, 0);
    rig.tapButton(0, 6);
    rig.back();
    rig.tapQuit();
    EXPECT_TRUE(rig.fsm().statesSince(before).empty());
    EXPECT_EQ(tapSounds(), sounds);
    EXPECT_EQ(MapWorld::get().backsLeftToTheHost(), leftBefore);  // BACK during a slide is taken and ignored
    rig.run(0.3);
    ASSERT_FALSE(rig.screen().tweening);
    rig.tapButton(1, 0);
    EXPECT_EQ(rig.fsm().statesSince(before), kOpenPart);
    EXPECT_EQ(partAskedFor(rig.fsm()), (OpenGameParamVO{1, 0}));
}

// Disposed while its strip slides: the slide stops and the map no longer hears BACK.
TEST(MapNavigation, DisposeStopsTheSlideAndTheKeyListener) {
    MapRig rig(openedThrough(1, 0));
    const display::Point grab = rig.islandPicturePoint(0);
    rig.drag(grab.x, grab.y, -300);
    auto strip = rig.screen().landHolder;
    auto& juggler = MapWorld::get().stage().juggler();
    ASSERT_TRUE(juggler.containsTweens(strip.get()));
    rig.screen().dispose();
    EXPECT_FALSE(juggler.containsTweens(strip.get()));
    rig.run(1);
    EXPECT_EQ(rig.screen().currentLandAt, 0);
    const int leftBefore = MapWorld::get().backsLeftToTheHost();
    rig.back();
    EXPECT_EQ(MapWorld::get().backsLeftToTheHost(), leftBefore + 1);
}

}  // namespace
}  // namespace maptest
