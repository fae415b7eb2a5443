// The seven parts of chapter A, each built as the state engine builds it, against the
// chapter's table: who is in the scene and in which order, which flies may land, where the
// turtle swims, where the aim box begins, which part asks for an advert.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/display/screens/ClassicGameScreen.hpp"
#include "game/levels/levela/part1/LevelAPartA.hpp"
#include "game/levels/levela/part2/LevelAPartB.hpp"
#include "game/levels/levela/part3/LevelAPartC.hpp"
#include "game/levels/levela/part4/LevelAPartD.hpp"
#include "game/levels/levela/part5/LevelAPartE.hpp"
#include "game/levels/levela/part6/LevelAPartF.hpp"
#include "game/levels/levela/part7/LevelAPartG.hpp"
#include "game/library/charecters/avf01/Avf01.hpp"
#include "game/library/charecters/hunters/hunterA/Hunter01.hpp"
#include "game/library/charecters/hunts/goldfly/GoldFly.hpp"
#include "application/ApplicationRoot.hpp"
#include "platform/display/Stage.hpp"
#include "tests/play/PlayRig.hpp"

namespace {

using Make = std::function<std::shared_ptr<CGameScreenLevelLayer>()>;

template <class Part>
Make make() {
    return [] { return std::make_shared<Part>(); };
}

struct Row {
    std::string cls, name;
    Make build;
    int flies;
    std::vector<int> landable;
    int goldFlies, bees;
    RandomIntGap beeGap;
    double aimMargin;
    double turtleX, turtleY, turtleScaleX;
    bool advert;
};

const std::vector<Row>& table() {
    static const std::vector<Row> rows = {
        {"LevelAPartA", "partA1", make<levela::part1::LevelAPartA>(), 6, {0, 1}, 0, 0, {}, 15, 250, 320, 1, false},
        {"LevelAPartB", "partA2", make<levela::part2::LevelAPartB>(), 6, {0, 1}, 0, 0, {}, 40, 330, 320, 1, false},
        {"LevelAPartC", "partA3", make<levela::part3::LevelAPartC>(), 4, {0}, 1, 0, {}, 40, 330, 320, 1, false},
        {"LevelAPartD", "partA4", make<levela::part4::LevelAPartD>(), 4, {0}, 1, 0, {}, 40, 400, 270, 1, false},
        {"LevelAPartE", "partA5", make<levela::part5::LevelAPartE>(), 4, {0}, 1, 1, {250, 600}, 40, 780, 250, -1, false},
        {"LevelAPartF", "partA6", make<levela::part6::LevelAPartF>(), 3, {0}, 1, 1, {250, 500}, 40, 300, 320, -1, true},
        {"LevelAPartG", "partA7", make<levela::part7::LevelAPartG>(), 3, {0}, 1, 1, {200, 500}, 40, 300, 320, 1, false},
    };
    return rows;
}

// The part on the rig's stage inside its play screen, as the state engine shows it.
void show(playtest::PlayRig& rig, std::shared_ptr<CGameScreenLevelLayer> part) {
    rig.part = std::move(part);
    rig.screen = ClassicGameScreen::make(rig.part);
    ApplicationRoot::instance()->currentGameScreen = rig.screen;
    rig.rig.stage->addChild(rig.screen);
}

TEST(ChapterAParts, EachPartBuildsItsRosterOverTheOneLoop) {
    for (const Row& row : table()) {
        SCOPED_TRACE(row.cls);
        playtest::PlayRig rig;
        show(rig, row.build());
        CGameScreenLevelLayer& part = *rig.part;
        EXPECT_EQ(part.className(), row.cls);
        ASSERT_TRUE(part.gameData);
        EXPECT_EQ(part.gameData->name, row.name);

        // hunts: the landing flies, then the gold fly; bees apart. The prey holder holds
        // them in that order, then the bee.
        ASSERT_EQ(int(part.hunts.size()), row.flies + row.goldFlies);
        for (int i = 0; i < int(part.hunts.size()); ++i) {
            const bool isFly = i < row.flies;
            EXPECT_EQ(std::string(part.hunts[std::size_t(i)]->className()), isFly ? "Avf01" : "GoldFly") << i;
            const bool landable = std::find(row.landable.begin(), row.landable.end(), i) != row.landable.end();
            EXPECT_EQ(part.hunts[std::size_t(i)]->landable, landable) << i;
        }
        ASSERT_EQ(int(part.hunters.size()), row.bees);
        for (const auto& bee : part.hunters) {
            const auto* hunter = dynamic_cast<const Hunter01*>(bee.get());
            ASSERT_TRUE(hunter);
            EXPECT_EQ(hunter->birthGab, row.beeGap);
        }
        ASSERT_EQ(part.flysHolder->numChildren(), row.flies + row.goldFlies + row.bees);
        for (int i = 0; i < part.flysHolder->numChildren(); ++i) {
            const std::string expected = i < row.flies ? "Avf01" : i < row.flies + row.goldFlies ? "GoldFly" : "Hunter01";
            EXPECT_EQ(std::string(part.flysHolder->getChildAt(i)->className()), expected) << i;
        }

        // The turtle, just above the background, where the part puts it, on the clock.
        ASSERT_TRUE(part.turtleChar);
        EXPECT_EQ(part.playLayer->getChildIndex(part.turtleChar.get()), 1);
        EXPECT_EQ(part.turtleChar->x(), row.turtleX);
        EXPECT_EQ(part.turtleChar->y(), row.turtleY);
        EXPECT_EQ(part.turtleChar->scaleX(), row.turtleScaleX);
        EXPECT_TRUE(rig.rig.stage->juggler().contains(part.turtleChar));

        // The aim box's left edge lies at x = margin, whatever is visible.
        EXPECT_DOUBLE_EQ(part.blA, 580 - row.aimMargin);
        EXPECT_EQ(part.attackSpeed, 60);
        EXPECT_EQ(CGameScreenLevelLayer::showsAdvertAtStart(part.gameData->levelNumber, part.gameData->partNumber),
                  row.advert);
    }
}

// The turtle loops on behind the pause panel and leaves the clock with its part, however
// often chapter A's parts are opened and left.
TEST(ChapterAParts, TheTurtleLoopsThroughAPauseAndLeavesTheClockWithItsPart) {
    playtest::PlayRig rig;
    for (int round = 0; round < 3; ++round)
        for (const Row& row : table()) {
            SCOPED_TRACE(row.cls);
            show(rig, row.build());
            auto turtle = rig.part->turtleChar;
            rig.part->pause();
            const int frame = turtle->currentFrame();
            for (int i = 0; i < 30; ++i) rig.rig.stage->juggler().advanceTime(1.0 / 60);
            EXPECT_NE(turtle->currentFrame(), frame) << "the turtle stopped with the pause";
            ApplicationRoot::instance()->currentGameScreen.reset();
            rig.screen->removeFromParent();
            rig.screen->dispose();
            rig.screen.reset();
            EXPECT_FALSE(rig.rig.stage->juggler().contains(turtle));
            rig.part.reset();
        }
}

}  // namespace
