// Chapter C's first part opened from the map of a save in which chapters A and B are done,
// and played to its end by the test player, read from the display-tree dump of the frame
// the run is at.
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/e2e/StoryPlay.hpp"

namespace {

using namespace storyplay;
using e2e::Dump;
using e2e::Shown;
using e2e::StoryPlayer;

const std::string kCaptivity = "gmbgf10/backs/level3bg.jpg";

class ChapterCPlay : public StoryPlay {};

// C1 opens from the map on its pond, with its two flies, its three bees and the spiders'
// emitter; the player plays it until the countdown of 55 seconds ends on the completed or
// the failed panel, and the run writes no error line.
TEST_F(ChapterCPlay, C1OpensFromTheMapAndPlaysToTheEndOfItsCountdown) {
    ASSERT_TRUE(storeProgress(e2e::progress::storyUpTo(2, 0, 0)));
    startRun();
    const Dump map = route->toIsland(toMap(), 2);
    ASSERT_EQ(e2e::storymap::partButtons(map, 2).size(), 9u) << run->lastDump();
    ASSERT_TRUE(route->openPart(2, 0)) << route->why << route->detail;

    Dump part = run->look(run->frame());
    ASSERT_TRUE(part.has("LevelCPartA")) << run->error() << run->lastDump();
    if (tutorialUp(part)) {
        run->tap(run->frame(), 568, 384);
        part = waitFor([](const Dump& d) { return !tutorialUp(d); }, 60);
    }
    EXPECT_TRUE(part.textured(kCaptivity)) << "the pond of captivity";
    EXPECT_EQ(part.all("Avf01").size(), 2u);
    EXPECT_EQ(part.all("Hunter01").size(), 3u);
    EXPECT_TRUE(part.has("BonusCitySpiderEmitter"));

    StoryPlayer player(*run);
    int spidersSeen = 0;
    while (player.turn()) {
        if (player.last.has("SpiderParticle")) ++spidersSeen;
    }
    ASSERT_TRUE(shownPanel(player.last)) << run->error() << run->lastDump();
    const Dump end = waitFor([](const Dump& d) { return buttonShown(d, "quit"); }, 120);
    const Dump panel = end.inside(end.find("PausePanelVC"));
    const Shown* next = panel.find("Button", "next");
    const bool won = next && next->visible;
    const int score = scoreOf(end);
    EXPECT_EQ(won, score >= 700) << "the goal is 700; scored " << score << " in " << player.shots << " shots";
    EXPECT_GT(score, 0);
    EXPECT_GT(player.shots, 10);
    EXPECT_GT(spidersSeen, 0) << "spiders came down";
    EXPECT_EQ(run->finish(run->frame() + 30), 0);
    EXPECT_EQ(errorLines(logText()), std::vector<std::string>{});
}

}  // namespace
