// Chapter B played through the built game: a save with chapter A won and the road open,
// the map's second island, its first part opened from its button, shots at the road's
// flies, and the part's end when its minute is up.
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/e2e/ErrorLines.hpp"
#include "tests/e2e/Game.hpp"
#include "tests/e2e/RunnerSession.hpp"
#include "tests/e2e/SavedProgress.hpp"
#include "tests/e2e/StoryMap.hpp"

namespace {

using e2e::Dump;
using e2e::RunnerSession;
using e2e::Shown;

using e2e::storymap::island;

class ChapterBPlay : public e2e::Game {
protected:
    // Chapter A completed, chapter B open at its first part; the first-play tutorial seen.
    void saveWithTheRoadOpen() {
        ASSERT_TRUE(storeProgress(e2e::progress::storyUpTo(1, 0), "firstTuto = 0"));
    }
};

TEST_F(ChapterBPlay, TheRoadsFirstPartOpensFromTheMapPlaysAndEndsWhenItsMinuteIsUp) {
    saveWithTheRoadOpen();
    RunnerSession run(dir, {"--storage", storage.string(), "--log", "log.txt"});
    const Dump menu = run.look(120);
    ASSERT_TRUE(run.tap(121, menu.find("Button", "story"))) << run.error();
    const Dump map = run.look(240);
    const Shown* a = island(map, 0);
    ASSERT_TRUE(a) << run.lastDump();
    // A swipe to the left brings the road's island where A was.
    const int y = int(a->y + a->h * 0.3);
    run.drag(241, a->centreX(), y, a->centreX() - 400, y, 10);
    const Dump turned = run.look(340);
    const Dump onB = turned.inside(island(turned, 1));
    const auto buttons = onB.all("PartButtonTM");
    ASSERT_EQ(buttons.size(), 9u) << run.lastDump();
    ASSERT_TRUE(run.tap(341, buttons[0]));

    Dump play("");
    for (int waited = 0; waited < 300 && !play.has("LevelBPartA"); waited += 10) play = run.look(run.frame() + 9);
    ASSERT_TRUE(play.has("LevelBPartA")) << run.error() << run.lastDump();
    EXPECT_FALSE(play.has("MapScreen"));
    EXPECT_TRUE(play.textured("gmbgf10/backs/level2bg.jpg")) << "the road";
    for (const Shown* clip : play.all("MovieClip"))
        EXPECT_EQ(clip->texture.find("turtleloop"), std::string::npos) << "no turtle on the road";
    EXPECT_EQ(play.all("Avf01").size(), 3u);
    EXPECT_EQ(play.all("GoldFly").size(), 1u);
    EXPECT_EQ(play.all("Hunter01").size(), 1u);
    // The HUD's captions: the pause button's, the countdown, the best, the score, the goal.
    const Dump onHud = play.inside(play.find("InGameControlVC"));  // held while its objects are read
    const auto hud = onHud.all("TextField");
    ASSERT_GT(hud.size(), 4u);
    EXPECT_EQ(hud[4]->text, "600");

    // Pulls down and to the side of the frog, each shooting up the other way, a second
    // apart, until the part's minute is over and its panel shows.
    bool panel = false;
    int shots = 0;
    for (int second = 0; second < 75 && !panel; ++second) {
        const std::uint64_t f = run.frame();
        const double side = second % 2 ? 1 : -1;
        run.drag(f, 580, 560, 580 + side * (40 + 20 * (second % 7)), 700, 3);
        ++shots;
        const Dump now = run.look(f + 60);
        const Shown* p = now.find("PausePanelVC");
        panel = p && p->visible;
    }
    ASSERT_TRUE(panel) << "no panel after " << shots << " pulls\n" << run.lastDump();
    EXPECT_EQ(run.finish(run.frame() + 2), 0);
    EXPECT_EQ(e2e::errorLines(e2e::slurp(dir / "log.txt")), std::vector<std::string>{});
}

}  // namespace
