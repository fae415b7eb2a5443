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

// A progress tree: every part of chapters A and B completed, C1 open.
std::string chaptersAAndBDone() {
    const auto level = [](const std::string& letter, int parts, const std::string& status, int open) {
        std::string items;
        for (int i = 1; i <= parts; ++i)
            items += std::string(i > 1 ? ", " : "") + R"({"$class": "UserLevelPartDataVO", "name": "part)" + letter +
                     std::to_string(i) + R"(", "status": )" + (i <= open ? "null" : status) + R"(, "score": 0})";
        return R"({"$class": "UserLevelDataVO", "name": "level)" + letter +
               R"(", "status": null, "parts": {"$vector": "UserLevelPartDataVO", "fixed": false, "items": [)" + items +
               "]}}";
    };
    return R"({"$class": "VisitedMapDataVO", "userMapLevelData": )"
           R"({"$vector": "UserLevelDataVO", "fixed": false, "items": [)" +
           level("A", 7, R"("completed")", 0) + ", " + level("B", 9, R"("completed")", 0) + ", " +
           level("C", 1, "null", 1) + "]}}";
}

class ChapterCPlay : public StoryPlay {
protected:
    // A first short run makes the save; then its progress row takes the tree.
    void writeProgress(const std::string& tree) {
        play("2 quit\n");
        std::ofstream(dir / "progress.json") << tree;
        const std::string encode = "'" + std::string(QB_BUILD_DIR) + "/amf3tool' encode '" +
                                   (dir / "progress.json").string() + "' '" + (dir / "progress.amf").string() + "'";
        ASSERT_EQ(std::system(encode.c_str()), 0);
        std::string hex;
        for (unsigned char c : e2e::slurp(dir / "progress.amf")) {
            static const char digits[] = "0123456789abcdef";
            hex += digits[c >> 4];
            hex += digits[c & 15];
        }
        sql("UPDATE usermapdata SET mapdata = x'" + hex + "' WHERE id = 1");
    }

    static const Shown* islandOf(const Dump& map, const std::string& picture) {
        for (const Shown* candidate : map.all("MapLevelIslandTM"))
            if (map.inside(candidate).textured(picture)) return candidate;
        return nullptr;
    }

    // Two swipes over the islands' pictures bring island C.
    Dump toIslandC(Dump map) {
        for (const char* picture : {"lnd_levelA.atfsoli", "lnd_levelB.atfsoli"}) {
            const Shown* land = islandOf(map, picture);
            if (!land) return map;
            const int x = land->centreX(), y = int(land->y + land->h * 0.3);
            run->drag(run->frame(), x, y, x - 400, y, 10);
            map = run->look(run->frame() + 60);
        }
        return map;
    }
};

// C1 opens from the map on its pond, with its two flies, its three bees and the spiders'
// emitter; the player plays it until the countdown of 55 seconds ends on the completed or
// the failed panel, and the run writes no error line.
TEST_F(ChapterCPlay, C1OpensFromTheMapAndPlaysToTheEndOfItsCountdown) {
    writeProgress(chaptersAAndBDone());
    startRun();
    const Dump map = toIslandC(toMap());
    const Shown* landC = islandOf(map, "lnd_levelC.atfsoli");
    ASSERT_TRUE(landC) << run->lastDump();
    const Dump onC = map.inside(landC);
    const auto buttons = onC.all("PartButtonTM");
    ASSERT_EQ(buttons.size(), 9u) << run->lastDump();
    ASSERT_TRUE(run->tap(run->frame(), buttons[0]));

    Dump part = waitFor([](const Dump& d) { return d.has("LevelCPartA"); }, 300);
    ASSERT_TRUE(part.has("LevelCPartA")) << run->error() << run->lastDump();
    if (tutorialUp(part)) {
        run->tap(run->frame(), 568, 384);
        part = waitFor([](const Dump& d) { return !tutorialUp(d); }, 60);
    }
    EXPECT_TRUE(part.textured(kCaptivity)) << "the pond of captivity";
    EXPECT_EQ(part.all("Avf01").size(), 2u);
    EXPECT_EQ(part.all("Hunter01").size(), 3u);
    EXPECT_TRUE(part.has("BonusCitySpiderEmitter"));

    StoryPlayer player(*run, 40, kCaptivity);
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
