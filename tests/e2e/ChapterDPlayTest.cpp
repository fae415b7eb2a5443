// Chapter D played through the built game from a save in which the player has come as far
// as a part of it: the part opens from its button on chapter D's island (reached by
// swiping the map), on the night pond with the dark frog, and the test player plays it
// until its completed panel; completing D10 opens chapter E's first part on the map. No
// run writes an error line.
#include <string>

#include "tests/e2e/StoryPlay.hpp"

namespace {

using namespace storyplay;
using e2e::Dump;
using e2e::PartOutcome;

constexpr e2e::ScreenSize kSmall{568, 384};
const std::string kNight = "gmbgf10/backs/level4bg.jpg";
const std::string kDarkFrog = "gmbgf10/chars/frogdark.atfsoli#bottomside";

class ChapterDPlay : public StoryPlay {
protected:
    // Part D(part + 1) from its button, played until the test player completes it, with a
    // repeat after a failed play, three plays at most; the last play's outcome.
    PartOutcome playUntilCompleted(int part) {
        EXPECT_TRUE(route->openPart(3, part)) << route->why << route->detail;
        const PartOutcome out = route->playUntilCompleted(3);
        EXPECT_TRUE(out.completed) << "D" << part + 1 << ": " << out.score << " of " << out.goal << " in " << out.shots
                                   << " shots; " << route->why;
        return out;
    }
};

// From a save with C9 completed, D1 opens from the map on the night pond with the dark
// frog, its fly, splitting fly, blinking fly, two gold flies and two bees, and the test
// player completes it.
TEST_F(ChapterDPlay, D1PlaysFromTheMapWithTheDarkFrogAndIsCompleted) {
    ASSERT_TRUE(storeProgress(e2e::progress::storyUpTo(3, 0), "firstTuto = 0"));
    startRun(kSmall);
    ASSERT_TRUE(route->openPart(3, 0)) << route->why << route->detail;
    const Dump part = run->look(run->frame());
    ASSERT_TRUE(part.has("LevelDPartA")) << run->error() << run->lastDump();
    EXPECT_TRUE(part.textured(kNight)) << "the night pond";
    EXPECT_TRUE(part.textured(kDarkFrog)) << "the dark frog";
    EXPECT_FALSE(part.textured("gmbgf10/chars/frogmp.atfsoli#bottomside")) << "not the green frog";
    EXPECT_EQ(part.all("Avf01").size(), 1u);
    EXPECT_EQ(part.all("Avf03").size(), 1u);
    EXPECT_EQ(part.all("Avf04").size(), 1u);
    EXPECT_EQ(part.all("GoldFly").size(), 2u);
    EXPECT_EQ(part.all("Hunter01").size(), 2u);

    const PartOutcome out = route->playPart();
    EXPECT_TRUE(out.completed) << out.score << " of " << out.goal << " in " << out.shots << " shots; " << route->why;
    EXPECT_EQ(out.goal, 700);
    EXPECT_EQ(run->finish(run->frame() + 30), 0);
    EXPECT_EQ(errorLines(logText()), std::vector<std::string>{});
}

// D4, with its two dragonflies hunting the other flies and its prey tested before the
// bees, completed by the test player.
TEST_F(ChapterDPlay, D4IsCompleted) {
    ASSERT_TRUE(storeProgress(e2e::progress::storyUpTo(3, 3), "firstTuto = 0"));
    startRun(kSmall);
    const PartOutcome out = playUntilCompleted(3);
    EXPECT_EQ(out.goal, 750);
    EXPECT_EQ(run->finish(run->frame() + 30), 0);
    EXPECT_EQ(errorLines(logText()), std::vector<std::string>{});
}

// D10, with three blood-sucking flies and three bees, completed by the test player; its
// panel's quit leads to the main menu, and the map shows chapter E's first part open and
// the rest of that island locked.
TEST_F(ChapterDPlay, D10IsCompletedAndOpensE1OnTheMap) {
    ASSERT_TRUE(storeProgress(e2e::progress::storyUpTo(3, 9), "firstTuto = 0"));
    startRun(kSmall);
    const PartOutcome out = playUntilCompleted(9);
    ASSERT_TRUE(out.completed);
    EXPECT_EQ(out.goal, 700);
    ASSERT_TRUE(route->tapPanel("quit")) << route->why;
    const Dump map = route->toIsland(toMap(), 4);
    const auto buttons = e2e::storymap::partButtons(map, 4);
    ASSERT_EQ(buttons.size(), 9u) << route->why << run->lastDump();
    EXPECT_EQ(e2e::storymap::numberOf(map, buttons[0]), "1") << "E1 is open";
    EXPECT_EQ(e2e::storymap::numberOf(map, buttons[1]), "") << "E2 is still locked";
    EXPECT_EQ(run->finish(run->frame() + 2), 0);
    EXPECT_EQ(errorLines(logText()), std::vector<std::string>{});
}

}  // namespace
