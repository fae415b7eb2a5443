// The play menu's clock: the countdown, its alerts and colour, the end of time against the
// goal, and the clock held by a pause.
#include <gtest/gtest.h>

#include "data/map/MapProxy.hpp"
#include "game/SoundList.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "tests/hud/HudRig.hpp"

namespace hudtest {
namespace {

// A 60-second part: the alert sounds on the ticks that show 9 to 0, the label is red from
// the tick that shows 9, and the end state goes on the tick that shows 0, once.
TEST(Countdown, SixtySecondsAlertColourAndEnd) {
    HudRig hud;
    hud.open({.duration = 60});
    EXPECT_EQ(hud.hud().labelCountDown->text(), "60");
    std::vector<int> alertedOn;
    int redFrom = -1;
    int endedOn = -1;
    for (int tick = 1; tick <= 60; ++tick) {
        const int alertsBefore = hud.started(SoundList::ALERT_COUNTDOWN);
        const int endsBefore = hud.sent(PlayMenuState::PART_FAILED);
        hud.second();
        const int shown = std::stoi(hud.hud().labelCountDown->text());
        ASSERT_EQ(shown, 60 - tick);
        if (hud.started(SoundList::ALERT_COUNTDOWN) > alertsBefore) alertedOn.push_back(shown);
        if (redFrom < 0 && hud.hud().labelCountDown->color() == 0xFF0000) redFrom = shown;
        if (hud.sent(PlayMenuState::PART_FAILED) > endsBefore) endedOn = shown;
    }
    EXPECT_EQ(alertedOn, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(redFrom, 9);
    EXPECT_EQ(endedOn, 0);
    // The clock stopped for good: nothing more ticks, nothing is sent again.
    hud.frames(300);
    EXPECT_EQ(hud.hud().labelCountDown->text(), "0");
    EXPECT_EQ(hud.sent(PlayMenuState::PART_FAILED), 1);
    EXPECT_EQ(hud.sent(PlayMenuState::PART_COMPLETED), 0);
    EXPECT_EQ(hud.started(SoundList::ALERT_COUNTDOWN), 10);
}

// The score against the goal of the story map when time is up: reaching the goal exactly
// completes; a part the map does not know has goal 0 and is completed whatever the score.
TEST(Countdown, EndOfTimeAgainstTheGoal) {
    struct Case {
        std::string name;
        int score;
        std::string sent;
    } cases[] = {
        {"partA1", 499, PlayMenuState::PART_FAILED},    {"partA1", 500, PlayMenuState::PART_COMPLETED},
        {"partA1", 1200, PlayMenuState::PART_COMPLETED}, {"partA1", -40, PlayMenuState::PART_FAILED},
        {"partZ9", 0, PlayMenuState::PART_COMPLETED},    {"partZ9", -40, PlayMenuState::PART_COMPLETED},
    };
    for (const Case& c : cases) {
        HudRig hud;
        hud.open({.name = c.name, .duration = 2, .recorded = c.name == "partA1"});
        hud.menu().score(c.score);
        EXPECT_EQ(hud.hud().labelScore->text(), std::to_string(c.score));
        hud.second();
        EXPECT_TRUE(hud.states().empty()) << c.name << " " << c.score;
        hud.second();
        ASSERT_EQ(hud.states().size(), 1u) << c.name << " " << c.score;
        EXPECT_EQ(hud.states().back(), c.sent) << c.name << " " << c.score;
    }
}

// While paused the seconds left stand still; a resume goes on counting from there.
TEST(Countdown, PauseHoldsTheClock) {
    HudRig hud;
    hud.open({.duration = 30});
    hud.second();
    hud.frames(30);
    hud.menu().setMode(PlayMenuState::PAUSE);
    hud.frames(600);
    EXPECT_EQ(hud.menu().secondsLeft(), 29);
    EXPECT_EQ(hud.hud().labelCountDown->text(), "29");
    hud.menu().setMode(PlayMenuState::RESUME);
    hud.frames(30);
    EXPECT_EQ(hud.menu().secondsLeft(), 28);
    EXPECT_TRUE(hud.states().empty());
}

}  // namespace
}  // namespace hudtest
