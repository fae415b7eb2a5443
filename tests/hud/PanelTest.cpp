// The pause, completed and failed panel: its buttons per mode and what they send, the
// completed heading growing in before anything can be touched, its captions and the best
// score, and its fit to the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "KLG.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "data/map/model/MapStatuses.hpp"
#include "game/SoundList.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "runtime/eng/PartCompletion.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "tests/hud/HudRig.hpp"

namespace hudtest {
namespace {

// The row's shown buttons, left to right, each 30 pixels after the one before.
std::vector<std::string> shownButtons(const PausePanelControlsVC& row) {
    std::vector<const display::Button*> shown;
    if (!row.visible()) return {};
    for (const auto& each : {row.resumeButton, row.repeatButton, row.nextGameButton, row.quitButton}) {
        if (each->visible()) shown.push_back(each.get());
    }
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    std::vector<std::string> names;
    double expectedX = 0;
    for (const display::Button* each : shown) {
        EXPECT_EQ(each->x(), expectedX) << each->name();
        expectedX = each->x() + each->width() + PausePanelControlsVC::kGap;
        names.push_back(each->name());
    }
    return names;
}

bool captionsShown(const PausePanelVC& panel) {
    return panel.captionCurrentPart->visible() && panel.captionHighScore->visible() &&
           panel.captionCurrentHightScore->visible() && panel.captionScore->visible() &&
           panel.captionCurrentScore->visible();
}

const display::Button& button(const PausePanelVC& panel, const std::string& name) {
    const PausePanelControlsVC& row = *panel.controls;
    for (const auto& each : {row.resumeButton, row.repeatButton, row.nextGameButton, row.quitButton}) {
        if (each->name() == name) return *each;
    }
    throw std::logic_error("no button " + name);
}

TEST(Panel, ButtonsPerMode) {
    struct Case {
        std::string mode;
        std::vector<std::string> buttons;
    } cases[] = {
        {PlayMenuState::PAUSE, {"quit", "repeat", "resume"}},
        {PlayMenuState::PART_COMPLETED, {"quit", "repeat", "next"}},
        {PlayMenuState::PART_FAILED, {"quit", "repeat"}},
    };
    for (const Case& c : cases) {
        HudRig hud;
        hud.open();
        hud.menu().setMode(c.mode);
        hud.frames(40);
        const PausePanelControlsVC& row = *hud.panel().controls;
        EXPECT_TRUE(hud.panel().visible()) << c.mode;
        EXPECT_FALSE(hud.hud().visible()) << c.mode;
        EXPECT_EQ(shownButtons(row), c.buttons) << c.mode;
        // The row is centred on the column's axis.
        const display::Button& last = button(hud.panel(), c.buttons.back());
        EXPECT_DOUBLE_EQ(row.realWidth, last.x() + last.width()) << c.mode;
        EXPECT_DOUBLE_EQ(row.pivotX(), row.realWidth / 2) << c.mode;
        EXPECT_TRUE(captionsShown(hud.panel())) << c.mode;
    }
}

// The completed heading grows from the middle over half a second; until then nothing but
// it and the shadow shows and no button can be hit; then the sound, captions and buttons
// come together. Also after the part was paused and resumed. The failed panel's sound and
// buttons come at once.
TEST(Panel, CompletedHeadingGrowsInBeforeItsButtons) {
    for (bool pausedBefore : {false, true}) {
        HudRig hud;
        hud.open({.duration = 2});
        hud.menu().score(900);
        if (pausedBefore) {
            hud.menu().setMode(PlayMenuState::PAUSE);
            hud.frames(10);
            hud.menu().setMode(PlayMenuState::RESUME);
        }
        hud.frames(120);
        ASSERT_EQ(hud.states(), (std::vector<std::string>{PlayMenuState::PART_COMPLETED}));
        hud.menu().setMode(PlayMenuState::PART_COMPLETED);  // as the state engine answers
        const PausePanelVC& panel = hud.panel();
        const display::Button& next = button(panel, "next");
        hud.frames(15);  // a quarter of a second
        EXPECT_TRUE(panel.captionLevelCompleted->visible());
        EXPECT_GT(panel.captionLevelCompleted->scaleX(), 0);
        EXPECT_LT(panel.captionLevelCompleted->scaleX(), 1);
        EXPECT_GT(panel.captionLevelCompleted->y(), PausePanelVC::kHeadingY);
        EXPECT_LT(panel.captionLevelCompleted->y(), PausePanelVC::kHeadingStartY);
        EXPECT_FALSE(panel.captionLevel->visible());
        EXPECT_TRUE(shownButtons(*panel.controls).empty()) << pausedBefore;
        EXPECT_FALSE(panel.captionCurrentScore->visible());
        EXPECT_EQ(hud.started(SoundList::LEVEL_COMPLETED), 0);
        // A press where the next button will stand does nothing yet.
        hud.tap(next);
        hud.frames(12);  // 0.45 s
        EXPECT_TRUE(shownButtons(*panel.controls).empty()) << pausedBefore;
        hud.frames(4);  // past 0.5 s
        EXPECT_EQ(shownButtons(*panel.controls), (std::vector<std::string>{"quit", "repeat", "next"}));
        EXPECT_DOUBLE_EQ(panel.captionLevelCompleted->scaleX(), 1);
        EXPECT_DOUBLE_EQ(panel.captionLevelCompleted->y(), PausePanelVC::kHeadingY);
        EXPECT_TRUE(captionsShown(panel));
        EXPECT_EQ(hud.started(SoundList::LEVEL_COMPLETED), 1);
        EXPECT_EQ(hud.states(), (std::vector<std::string>{PlayMenuState::PART_COMPLETED}));
    }

    HudRig hud;
    hud.open();
    hud.menu().setMode(PlayMenuState::PART_FAILED);
    hud.frame();
    EXPECT_EQ(hud.started(SoundList::LEVEL_FAIL), 1);
    EXPECT_TRUE(hud.panel().captionLevelFailed->visible());
    EXPECT_EQ(shownButtons(*hud.panel().controls), (std::vector<std::string>{"quit", "repeat"}));
}

// Each button plays the tap sound and sends its states; only its first tap acts, also
// when another button of the row is tapped after it.
TEST(Panel, ButtonsSendTheirStatesOnTheFirstTapOnly) {
    struct Case {
        std::string mode;
        std::string button;
        std::vector<std::string> sent;
        StandInRecord part;
    } cases[] = {
        {PlayMenuState::PAUSE, "resume", {PlayMenuState::RESUME}, {}},
        {PlayMenuState::PAUSE, "repeat", {PlayMenuState::RESTART_GAME}, {}},
        {PlayMenuState::PART_FAILED, "repeat", {PlayMenuState::RESTART_GAME}, {"partB3", 1, 2, 60}},
        {PlayMenuState::PART_COMPLETED, "next", {PlayMenuState::HIDE, PlayMenuState::NEXT_GAME}, {}},
        {PlayMenuState::PAUSE, "quit", {PlayMenuState::HIDE, ApplicationStates::OPEN_MAINMENU}, {}},
        {PlayMenuState::PART_FAILED, "quit", {PlayMenuState::HIDE, ApplicationStates::OPEN_MAINMENU}, {}},
    };
    for (const Case& c : cases) {
        HudRig hud;
        hud.open(c.part);
        hud.menu().setMode(c.mode);
        hud.frames(40);
        hud.tap(button(hud.panel(), c.button));
        hud.tap(button(hud.panel(), c.button));
        hud.tap(button(hud.panel(), "quit"));
        hud.frame();
        EXPECT_EQ(hud.states(), c.sent) << c.mode << " " << c.button;
        EXPECT_EQ(hud.started(SoundList::TAB_01), 1) << c.mode << " " << c.button;
        // "repeat" and "next" carry the part played.
        if (c.button == "repeat" || c.button == "next") {
            const auto* part = std::any_cast<OpenGameParamVO>(&hud.rig.states->params.back());
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(*part, (OpenGameParamVO{c.part.levelNumber, c.part.partNumber}));
        }
    }
}

// A panel shown again takes a tap again.
TEST(Panel, ShownAgainActsAgain) {
    HudRig hud;
    hud.open();
    for (int round = 1; round <= 2; ++round) {
        hud.menu().setMode(PlayMenuState::PAUSE);
        hud.frame();
        hud.tap(button(hud.panel(), "resume"));
        EXPECT_EQ(hud.sent(PlayMenuState::RESUME), round);
        hud.menu().setMode(PlayMenuState::RESUME);
        EXPECT_FALSE(hud.panel().visible());
        EXPECT_TRUE(hud.hud().visible());
    }
}

// The part's number, the best score and the running score; a completion, won as the state
// engine wins it, raises the best only when beaten, stores the record as completed, and
// the panel shows the best it is given.
TEST(Panel, CaptionsAndTheBestScore) {
    struct Case {
        const char* what;
        StandInRecord part;
        int storedBest;
        int score;
        std::string mode;
        std::string partCaption, bestCaption;
        int storedAfter;
        std::string statusAfter;
    } cases[] = {
        {"a pause shows the stored best", {}, 700, 900, PlayMenuState::PAUSE, "1/1", "700", 700, ""},
        {"a beaten best", {}, 700, 900, PlayMenuState::PART_COMPLETED, "1/1", "900", 900, "completed"},
        {"a best not beaten", {}, 900, 600, PlayMenuState::PART_COMPLETED, "1/1", "900", 900, "completed"},
        {"the last part of the story", {"partF10", 5, 9, 60}, 0, 650, PlayMenuState::PART_COMPLETED, "6/10", "650",
         650, "completed"},
        {"a failure records nothing", {"partB3", 1, 2, 60}, 300, 200, PlayMenuState::PART_FAILED, "2/3", "300", 300,
         ""},
    };
    for (const Case& c : cases) {
        HudRig hud;
        hud.openThrough(c.part.levelNumber, c.part.partNumber);
        ASSERT_NE(hud.map().getUserLevelPart(c.part.name), nullptr) << c.what;
        hud.map().getUserLevelPart(c.part.name)->score = c.storedBest;
        hud.open(c.part);
        EXPECT_EQ(hud.hud().highScore(), c.storedBest) << c.what;
        hud.menu().score(c.score);
        if (c.mode == PlayMenuState::PART_COMPLETED) {
            PartCompletion(hud.map(), *KLG::getProxy<AccountProxy>(AccountProxy::NAME))
                .complete(hud.menu().part(), c.score,
                          [&](const PartCompletion::Result& won) { hud.menu().showCompleted(won.bestScore); });
        } else {
            hud.menu().setMode(c.mode);
        }
        hud.frames(40);
        const PausePanelVC& panel = hud.panel();
        EXPECT_EQ(panel.captionCurrentPart->text(), c.partCaption) << c.what;
        EXPECT_EQ(panel.captionCurrentHightScore->text(), c.bestCaption) << c.what;
        EXPECT_EQ(panel.captionCurrentScore->text(), std::to_string(c.score)) << c.what;
        auto stored = hud.map().getUserLevelPart(c.part.name);
        EXPECT_EQ(stored->score, c.storedAfter) << c.what;
        EXPECT_EQ(stored->status, c.statusAfter) << c.what;
    }
}

// A save repaired down to fewer parts may lack the part played: it plays, its completion
// says so in the log and records nothing.
TEST(Panel, NoProgressRecordRecordsNothing) {
    HudRig hud;
    hud.open({.name = "partA3", .levelNumber = 0, .partNumber = 2, .duration = 60, .recorded = false});
    ASSERT_EQ(hud.map().partRecord(hud.menu().part()), nullptr);
    hud.menu().score(800);
    PartCompletion(hud.map(), *KLG::getProxy<AccountProxy>(AccountProxy::NAME))
        .complete(hud.menu().part(), 800,
                  [&](const PartCompletion::Result& won) { hud.menu().showCompleted(won.bestScore); });
    hud.frames(40);
    EXPECT_TRUE(hud.rig.logged("no progress record for partA3"));
    EXPECT_EQ(hud.map().getUserLevelPart("partA3"), nullptr);
    EXPECT_EQ(shownButtons(*hud.panel().controls), (std::vector<std::string>{"quit", "repeat", "next"}));
}

// The column is fitted once into the screen's width and its height less 20, at most 830
// pixels, centred on the screen.
TEST(Panel, FitsTheScreen) {
    struct Case {
        int width, height;
        double box;  // the height the column may take
    } cases[] = {{1136, 768, 748}, {1280, 1000, 830}, {2400, 1080, 830}, {960, 640, 620}};
    for (const Case& c : cases) {
        HudRig hud(0, c.width, c.height);
        hud.open();
        const display::Rectangle column = hud.panel().content->getBounds(nullptr);
        EXPECT_NEAR(column.height, c.box, 0.01) << c.width << "x" << c.height;
        EXPECT_LE(column.width, c.width + 0.01) << c.width << "x" << c.height;
        EXPECT_NEAR(column.x + column.width / 2, c.width / 2.0, 0.01) << c.width << "x" << c.height;
        EXPECT_NEAR(column.y + column.height / 2, c.height / 2.0, 0.01) << c.width << "x" << c.height;
        hud.menu().setMode(PlayMenuState::PAUSE);
        const display::Rectangle shade = hud.panel().shadowLight->getBounds(nullptr);
        EXPECT_EQ(shade, (display::Rectangle{0, 0, double(c.width), double(c.height)}));
    }
}

}  // namespace
}  // namespace hudtest

namespace hudtest {
namespace {

// A screen left while the completed heading still grows: the heading's end never calls
// into the panel that is gone (no sound, no buttons), and a screen left under the
// tutorial sends no "resm".
TEST(Panel, LeftWhileGrowingOrUnderTheTutorial) {
    {
        HudRig hud;
        hud.open();
        hud.menu().setMode(PlayMenuState::PART_COMPLETED);
        hud.frames(10);
        hud.screen->removeFromParent();
        hud.screen->dispose();
        hud.frames(60);
        EXPECT_EQ(hud.started(SoundList::LEVEL_COMPLETED), 0);
        EXPECT_TRUE(hud.states().empty());
    }
    {
        HudRig hud(1);
        hud.open();
        ASSERT_TRUE(hud.menu().tutorialShown());
        hud.screen->removeFromParent();
        hud.screen->dispose();
        hud.frames(5);
        EXPECT_TRUE(hud.states().empty());
    }
}

}  // namespace
}  // namespace hudtest
