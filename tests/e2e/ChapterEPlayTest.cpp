// Chapter E played through the built game by the test player, headless, every tap on what
// the frame before showed: E1 opened from the map of a save in which chapter D is done, its
// first story part there with the tutorial still due, E4 with its faster tongue, and E9,
// whose completion opens chapter F; each played until the player completes it (again from the failed panel's "repeat" when the
// goal of 700 was missed).
#include <string>
#include <vector>

#include "tests/e2e/StoryPlay.hpp"

namespace {

using namespace storyplay;

const std::string kSunset = "gmbgf10/backs/level5bg.jpg";

class ChapterEPlay : public StoryPlay {
protected:
    // The part opened from its button on the map, checked to be the class shown on the
    // sunset pond, and played until the player completes it, up to `tries` plays.
    e2e::PartOutcome playUntilCompleted(int part, const std::string& cls, int tries) {
        e2e::PartOutcome out;
        if (!route->openPart(4, part)) {
            ADD_FAILURE() << route->why << route->detail;
            return out;
        }
        const Dump first = run->look(run->frame());
        EXPECT_TRUE(first.has(cls)) << run->lastDump();
        EXPECT_TRUE(first.textured(kSunset)) << "the sunset pond";
        EXPECT_EQ(first.all("GoldFly").size(), 1u);
        return route->playUntilCompleted(tries);
    }
};

// Chapter D done: island E shows E1 open and E2 locked; E1 plays (its tutorial shown without
// the first part's picture and tapped away) and the player completes it, which opens E2.
TEST_F(ChapterEPlay, AfterD10E1OpensFromTheMapAndThePlayerCompletesIt) {
    ASSERT_TRUE(storeProgress(e2e::progress::storyUpTo(4, 0)));
    startRun({568, 384});
    const Dump map = route->toIsland(toMap(), 4);
    const auto buttons = e2e::storymap::partButtons(map, 4);
    ASSERT_EQ(buttons.size(), 9u) << run->lastDump();
    EXPECT_EQ(e2e::storymap::numberOf(map, buttons[0]), "1");
    EXPECT_EQ(e2e::storymap::numberOf(map, buttons[1]), "") << "E2 is locked";

    const e2e::PartOutcome out = playUntilCompleted(0, "LevelEPartA", 3);
    EXPECT_TRUE(out.completed) << out.score << " of " << out.goal << " in " << out.shots << " shots";
    EXPECT_EQ(out.goal, 700);
    ASSERT_TRUE(route->tapPanel("quit")) << route->why;
    const Dump after = route->toIsland(toMap(), 4);
    EXPECT_EQ(e2e::storymap::numberOf(after, e2e::storymap::partButtons(after, 4).at(1)), "2") << "E2 is open";
    EXPECT_EQ(run->finish(run->frame() + 30), 0);
    EXPECT_EQ(errorLines(logText()), std::vector<std::string>{});
}

// E4: the blood-sucking fly and the fruit fly, the tongue out and home over 45 frames; the
// player completes it within its 100 seconds.
TEST_F(ChapterEPlay, ThePlayerCompletesE4WithTheFasterTongue) {
    ASSERT_TRUE(storeProgress(e2e::progress::storyUpTo(4, 3), "firstTuto = 0"));
    startRun({568, 384});
    const e2e::PartOutcome out = playUntilCompleted(3, "LevelEPartD", 3);
    EXPECT_TRUE(out.completed) << out.score << " of " << out.goal << " in " << out.shots << " shots";
    EXPECT_EQ(out.tongueDuration, 45) << "the player reads the tongue's pace from its shots";
    EXPECT_EQ(run->finish(run->frame() + 30), 0);
    EXPECT_EQ(errorLines(logText()), std::vector<std::string>{});
}

// E9, the chapter's last part: once the player completes it, the map's island F shows F1
// open.
TEST_F(ChapterEPlay, CompletingE9OpensF1OnTheMap) {
    ASSERT_TRUE(storeProgress(e2e::progress::storyUpTo(4, 8), "firstTuto = 0"));
    startRun({568, 384});
    const e2e::PartOutcome out = playUntilCompleted(8, "LevelEPartK", 3);
    ASSERT_TRUE(out.completed) << out.score << " of " << out.goal << " in " << out.shots << " shots";
    ASSERT_TRUE(route->tapPanel("quit")) << route->why;
    const Dump map = route->toIsland(toMap(), 5);
    const auto buttons = e2e::storymap::partButtons(map, 5);
    ASSERT_EQ(buttons.size(), 10u) << run->lastDump();
    EXPECT_EQ(e2e::storymap::numberOf(map, buttons[0]), "1") << "F1 is open";
    EXPECT_EQ(e2e::storymap::numberOf(map, buttons[1]), "") << "F2 is locked";
    EXPECT_EQ(run->finish(run->frame() + 30), 0);
    EXPECT_EQ(errorLines(logText()), std::vector<std::string>{});
}

}  // namespace
