// Chapter F played through the built game by the test player, from a prepared save: F4,
// where the frog stands lower on the bank, opened from the map and completed; and F10, the
// story's last part, whose win brings the story end, whose tap leads to the main menu, and
// which leaves the story finished in the save across a restart.
#include "tests/e2e/StoryPlay.hpp"

namespace {

using namespace storyplay;
using e2e::PartOutcome;
using e2e::PartScene;

const std::string kStorm = "gmbgf10/backs/level6bg.jpg";

class ChapterFPlay : public StoryPlay {
protected:
    // Plays the part shown, again from its failed panel while the player loses, up to
    // three plays.
    PartOutcome playToAWin() {
        PartOutcome out = route->playPart();
        for (int play = 1; play < 3 && out.failed; ++play) {
            if (!route->tapPanel("repeat")) break;
            route->waitFor([](const Dump& d) { return PartScene::playing(d); }, 300);
            out = route->playPart();
        }
        return out;
    }
    std::string storyFinished() { return sql("SELECT wall FROM usermapdata WHERE id = 1"); }
};

TEST_F(ChapterFPlay, F4OpensWithTheLowerFrogOnTheStormPondAndThePlayerCompletesIt) {
    ASSERT_TRUE(storeProgress(e2e::progress::storyUpTo(5, 3), "firstTuto = 0"));
    startRun();
    ASSERT_TRUE(route->openPart(5, 3)) << route->why << route->detail;
    const Dump part = run->look(run->frame());
    ASSERT_TRUE(part.has("LevelFPartD")) << run->lastDump();
    EXPECT_TRUE(part.textured(kStorm)) << "the storm pond";
    EXPECT_EQ(part.all("Avf05").size(), 3u);
    EXPECT_EQ(part.all("DragonFly").size(), 2u);
    EXPECT_EQ(part.all("GoldFly").size(), 2u);
    EXPECT_EQ(part.all("Hunter01").size(), 1u);
    // The tongue's tip rests on the head, 15 lower than in the chapter's other parts.
    const auto scene = PartScene::of(part, {});
    ASSERT_TRUE(scene);
    EXPECT_NEAR(scene->tip.x, 630, 3);
    EXPECT_NEAR(scene->tip.y, 540, 3);

    const PartOutcome out = playToAWin();
    EXPECT_TRUE(out.completed) << out.score << " of " << out.goal << " in " << out.shots << " shots " << route->why;
    EXPECT_EQ(out.goal, 750);
    EXPECT_EQ(run->finish(run->frame() + 30), 0);
    EXPECT_EQ(errorLines(logText()), std::vector<std::string>{});
}

TEST_F(ChapterFPlay, CompletingF10EndsTheStoryLeadsToTheMenuAndStaysSaved) {
    ASSERT_TRUE(storeProgress(e2e::progress::storyUpTo(5, 9), "firstTuto = 0"));
    EXPECT_EQ(storyFinished(), "0");
    startRun();
    ASSERT_TRUE(route->openPart(5, 9)) << route->why << route->detail;
    EXPECT_TRUE(run->look(run->frame()).has("LevelFPartL")) << run->lastDump();

    const PartOutcome out = playToAWin();
    ASSERT_TRUE(out.completed && out.storyEnd)
        << out.score << " of " << out.goal << " in " << out.shots << " shots " << route->why << "\n" << run->lastDump();
    EXPECT_EQ(out.goal, 700);
    const Dump end = route->waitFor([](const Dump& d) { return StoryRoute::settled(d) && d.has("EndGameStoryScreen"); }, 600);
    ASSERT_TRUE(end.has("EndGameStoryScreen")) << run->lastDump();
    EXPECT_FALSE(end.has("ClassicGameScreen")) << "the part is gone";
    EXPECT_FALSE(end.has("PausePanelVC")) << "no completed panel";
    run->tap(run->frame(), 568, 384);
    const Dump menu = route->waitFor([](const Dump& d) { return StoryRoute::settled(d) && d.has("MainMenuScreen"); }, 600);
    EXPECT_TRUE(menu.has("MainMenuScreen")) << run->lastDump();
    EXPECT_FALSE(menu.has("EndGameStoryScreen"));
    EXPECT_EQ(run->finish(run->frame() + 30), 0);
    EXPECT_EQ(errorLines(logText()), std::vector<std::string>{});
    EXPECT_EQ(storyFinished(), "1");

    // After a restart the map shows F10 won with its score, and the save still says the
    // story is finished.
    startRun();
    const Dump map = route->toIsland(toMap(), 5);
    const auto buttons = e2e::storymap::partButtons(map, 5);
    ASSERT_EQ(buttons.size(), 10u) << run->lastDump();
    EXPECT_EQ(e2e::storymap::bestOf(map, buttons[9]), std::to_string(out.score));
    EXPECT_EQ(run->finish(run->frame() + 30), 0);
    EXPECT_EQ(storyFinished(), "1");
}

}  // namespace
