// Chapter E under the game's own state engine and chapter table: a part opened as the map
// opens it loads the chapter's groups, shows the sunset pond and plays its ambience; the
// time running out weighs the score against the goal of 700 and opens the next part; the
// chapter's last part opens chapter F's first.
#include <gtest/gtest.h>

#include <string>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "application/GameScreenClasses.hpp"
#include "assets/AssetsENUM.hpp"
#include "data/map/MapProxy.hpp"
#include "data/map/model/MapStatuses.hpp"
#include "data/map/model/UserLevelPartDataVO.hpp"
#include "game/SoundList.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tests/support/StoryFlow.hpp"

namespace {

using storyflow::shown;

struct Case {
    int partNumber;
    std::string cls;
    int score;
    std::string mode;
    std::string opened;  // the part the win opens
};

TEST(ChapterEFlow, ThePartPlaysOnTheSunsetPondAndItsWinOpensTheNextPart) {
    for (const Case& c : {Case{0, "LevelEPartA", 700, PlayMenuState::PART_COMPLETED, "partE2"},
                          Case{0, "LevelEPartA", 699, PlayMenuState::PART_FAILED, "partE2"},
                          Case{8, "LevelEPartK", 700, PlayMenuState::PART_COMPLETED, "partF1"}}) {
        SCOPED_TRACE(c.cls + " with " + std::to_string(c.score));
        menustest::MenuRig rig(GameScreenClasses::standard());
        storyflow::openPart(rig, 4, c.partNumber);
        ASSERT_TRUE(shown() && shown()->stage()) << "the part was not shown";
        EXPECT_EQ(shown()->levelLayer->className(), c.cls);
        EXPECT_EQ(ApplicationRoot::instance()->currentScreenName(), "G4" + std::to_string(c.partNumber));
        EXPECT_NE(KLG::assetMan()->getTexture(AssetsENUM::L5BG), nullptr) << "chapter E's pictures";
        EXPECT_GE(rig.plays(SoundList::AMBIANCE_A5), 1) << "the sunset's ambience";

        auto map = KLG::getProxy<MapProxy>(MapProxy::NAME);
        ASSERT_EQ(map->getUserLevelPart(c.opened), nullptr);
        EXPECT_EQ(storyflow::timeUpWith(rig, c.score), c.mode);
        const bool won = c.mode == PlayMenuState::PART_COMPLETED;
        const auto record = map->getUserLevelPart("partE" + std::to_string(c.partNumber + 1));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->status == MapStatuses::COMPLETED, won);
        const auto next = map->getUserLevelPart(c.opened);
        ASSERT_EQ(next != nullptr, won);
        if (next) {
            EXPECT_NE(next->status, MapStatuses::COMPLETED);
        }
    }
}

}  // namespace
