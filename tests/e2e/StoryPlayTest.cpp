// Chapter A played from the map without aiming: the part fails, "repeat" plays it again
// from 0, and the first-play tutorial is not shown again.
#include "tests/e2e/StoryPlay.hpp"

namespace {

using namespace storyplay;
using e2e::Dump;
using e2e::StoryPlayer;

// Without aiming the minute runs out under the goal; "repeat" plays it again from 0, and
// the tutorial, shown on the first play, is not shown again, nor after a restart.
TEST_F(StoryPlay, ARunThatDoesNotAimFailsA1AndRepeatStartsAgainAtZero) {
    startRun();
    Dump part = openPart(toMap(), 0);
    ASSERT_TRUE(tutorialUp(part)) << run->lastDump();
    run->tap(run->frame(), 568, 384);
    const Dump failed = waitFor([](const Dump& d) { return buttonShown(d, "quit"); }, 62 * 60);
    ASSERT_TRUE(shownPanel(failed)) << run->lastDump();
    const Dump panel = failed.inside(failed.find("PausePanelVC"));
    const Shown* next = panel.find("Button", "next");
    EXPECT_FALSE(next && next->visible) << "no next part from a failed one";
    ASSERT_TRUE(run->tap(run->frame(), panel.find("Button", "repeat")));

    const Dump again = waitFor([](const Dump& d) { return d.has("ClassicGameScreen") && !shownPanel(d); }, 120);
    ASSERT_TRUE(again.has("ClassicGameScreen")) << run->lastDump();
    EXPECT_FALSE(tutorialUp(again)) << "the tutorial shows on the first play only";
    EXPECT_EQ(scoreOf(again), 0);
    EXPECT_EQ(run->finish(run->frame() + 2), 0);

    startRun();
    const Dump afterRestart = openPart(toMap(), 0);
    ASSERT_TRUE(afterRestart.has("ClassicGameScreen")) << run->lastDump();
    EXPECT_FALSE(tutorialUp(waitFor([](const Dump&) { return false; }, 30)));
    EXPECT_EQ(run->finish(run->frame() + 2), 0);
    EXPECT_EQ(errorLines(logText()), std::vector<std::string>{});
}

}  // namespace
