// The first-play tutorial holding the part and the clock until it is touched away, and the
// HUD's pause button and BACK key.
#include <gtest/gtest.h>

#include "data/account/AccountDataVO.hpp"
#include "game/SoundList.hpp"
#include "game/playmenu/ClassicTutorialVC.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "tests/hud/HudRig.hpp"

namespace hudtest {
namespace {

// On the first play the part starts, then the tutorial covers it: the part paused, the
// clock held, the HUD hidden, the flag cleared at once. A touch that ends on it takes it
// away and sends "resm"; the clock runs from the engine's "resm" on. With or without its
// picture (a save whose first part is not the one played).
TEST(Tutorial, HoldsThePartAndTheClockUntilTouchedAway) {
    for (bool picture : {true, false}) {
        HudRig hud(1);
        if (picture) hud.loadTutorialPicture();
        hud.open({.duration = 60});
        EXPECT_EQ(hud.account().firstTuto, 0);
        ASSERT_TRUE(hud.menu().tutorialShown());
        EXPECT_TRUE(hud.part->startedOnStage) << "the part is on the stage before the tutorial pauses it";
        EXPECT_EQ(hud.part->pauses, 1);
        EXPECT_FALSE(hud.hud().visible());
        const auto* tutorial = dynamic_cast<ClassicTutorialVC*>(
            hud.menu().getChildAt(hud.menu().numChildren() - 1).get());
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->numChildren(), picture ? 2 : 1);
        EXPECT_EQ(hud.rig.logged("the tutorial shows without it"), !picture);

        hud.frames(600);
        EXPECT_EQ(hud.menu().secondsLeft(), 60);
        // BACK does nothing under it (the HUD is hidden), and leaves the game up.
        hud.pressBack();
        EXPECT_TRUE(hud.states().empty());
        EXPECT_FALSE(hud.rig.host.quitRequested());

        hud.rig.tapAt(500, 300);
        EXPECT_FALSE(hud.menu().tutorialShown());
        EXPECT_EQ(hud.states(), (std::vector<std::string>{PlayMenuState::RESUME}));
        EXPECT_EQ(hud.menu().numChildren(), 2);
        hud.menu().setMode(PlayMenuState::RESUME);  // as the state engine answers
        EXPECT_TRUE(hud.hud().visible());
        hud.second();
        EXPECT_EQ(hud.menu().secondsLeft(), 59);
    }
}

// Once the flag is cleared no tutorial shows and the clock runs from the start.
TEST(Tutorial, NotOnLaterPlays) {
    HudRig hud(0);
    hud.open({.duration = 60});
    EXPECT_FALSE(hud.menu().tutorialShown());
    EXPECT_EQ(hud.part->pauses, 0);
    hud.second();
    EXPECT_EQ(hud.menu().secondsLeft(), 59);
}

// While the HUD shows, its pause button and the BACK key send "pause" (BACK consumed, so
// the game stays); the pause button makes no tap sound. Hidden by the pause, neither
// sends it again, and BACK still does not leave the game.
TEST(HudInput, PauseButtonAndBack) {
    for (bool back : {false, true}) {
        HudRig hud;
        hud.open();
        if (back) {
            hud.pressBack();
        } else {
            hud.tap(*hud.hud().pauseButton);
        }
        EXPECT_EQ(hud.states(), (std::vector<std::string>{PlayMenuState::PAUSE}));
        EXPECT_FALSE(hud.rig.host.quitRequested());
        EXPECT_EQ(hud.started(SoundList::TAB_01), 0);
        hud.menu().setMode(PlayMenuState::PAUSE);  // as the state engine answers
        hud.pressBack();
        hud.tap(*hud.hud().pauseButton);
        EXPECT_EQ(hud.sent(PlayMenuState::PAUSE), 1);
        EXPECT_FALSE(hud.rig.host.quitRequested());
    }
}

// The play menu hides the banner once, when it is made, so that none shows during a part.
TEST(HudInput, HidesTheBannerOnce) {
    HudRig hud;
    const auto before = std::count(hud.rig.journal.begin(), hud.rig.journal.end(), "ads:hide");
    hud.open();
    hud.frames(10);
    EXPECT_EQ(std::count(hud.rig.journal.begin(), hud.rig.journal.end(), "ads:hide"), before + 1);
}

}  // namespace
}  // namespace hudtest
