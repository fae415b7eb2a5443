// Chapter A's first part completed from the map by the test player, which aims at flies
// from the display-tree dump of the frame it is at; the map after a restart shows what the
// play left in the save.
#include "tests/e2e/StoryPlay.hpp"

namespace {

using namespace storyplay;
using e2e::Dump;
using e2e::StoryPlayer;

TEST_F(StoryPlay, AFirstRunCompletesA1WithItsBestAndAfterARestartFindsA2Open) {
    startRun();
    Dump part = openPart(toMap(), 0);
    ASSERT_TRUE(part.has("ClassicGameScreen")) << run->error() << run->lastDump();
    ASSERT_TRUE(tutorialUp(part)) << "the first play shows the tutorial\n" << run->lastDump();
    run->tap(run->frame(), 568, 384);
    part = waitFor([](const Dump& d) { return !tutorialUp(d); }, 60);
    ASSERT_FALSE(tutorialUp(part));

    StoryPlayer player(*run);
    while (player.turn()) {
    }
    ASSERT_TRUE(shownPanel(player.last)) << run->error() << run->lastDump();
    // The completed heading grows in first; the buttons come when it has.
    const Dump end = waitFor([](const Dump& d) { return buttonShown(d, "quit"); }, 120);
    const Dump panel = end.inside(end.find("PausePanelVC"));
    ASSERT_TRUE(panel.find("Button", "next") && panel.find("Button", "next")->visible)
        << "the completed panel, after " << player.shots << " shots\n" << run->lastDump();
    const int score = scoreOf(end);
    EXPECT_GE(score, 500);
    EXPECT_EQ(player.aimMargin(), 15) << "A1's aim box, read from the shots";
    EXPECT_EQ(player.tongueDuration(), 60);
    const Shown* heading = panel.textured("#levelCompletedCap");
    EXPECT_TRUE(heading && heading->visible) << "the completed heading";
    // The part's number, "HIGH SCORE", the best, "SCORE", the score.
    const auto captions = panel.all("TextField");
    ASSERT_GE(captions.size(), 5u);
    EXPECT_EQ(captions[2]->text, std::to_string(score)) << "a first play's score is its best";
    EXPECT_EQ(captions[4]->text, std::to_string(score));
    EXPECT_EQ(run->finish(run->frame() + 30), 0);
    EXPECT_EQ(errorLines(logText()), std::vector<std::string>{});

    startRun();
    const Dump map = toMap();
    const auto buttons = e2e::storymap::partButtons(map, 0);
    ASSERT_EQ(buttons.size(), 7u) << run->lastDump();
    EXPECT_EQ(e2e::storymap::numberOf(map, buttons[1]), "2") << "A2 is open";
    EXPECT_EQ(e2e::storymap::numberOf(map, buttons[2]), "") << "A3 is still locked";
    EXPECT_EQ(e2e::storymap::bestOf(map, buttons[0]), std::to_string(score));
    EXPECT_EQ(run->finish(run->frame() + 2), 0);
}

}  // namespace
