// Chapter B under the game's own state engine and chapter table: a part opened as the map
// opens it loads the chapter's groups and plays the road's ambience; the time running out
// weighs the score against the part's goal (150 in the chapter's last part, 600 before
// it); winning the last part opens chapter C's first, to which "next" leads, chapter C's
// pictures swapped in for chapter B's.
#include <gtest/gtest.h>

#include <string>

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "application/ApplicationRoot.hpp"
#include "application/GameScreenClasses.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "data/map/model/MapStatuses.hpp"
#include "data/map/model/UserLevelPartDataVO.hpp"
#include "game/SoundList.hpp"
#include "game/core/display/screens/ClassicGameScreen.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "game/playmenu/comonents/pausepanel/PausePanelControlsVC.hpp"
#include "game/playmenu/comonents/PausePanelVC.hpp"
#include "game/screen/map/MapScreen.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"
#include "runtime/eng/states/GameStates.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "sendState.hpp"
#include "tests/menus/MenuRig.hpp"
#include "tests/support/StoryFlow.hpp"

namespace {

using storyflow::shown;
using storyflow::timeUpWith;

void openB(menustest::MenuRig& rig, int partNumber) { storyflow::openPart(rig, 1, partNumber); }

struct Case {
    int partNumber;
    std::string cls;
    int score;
    std::string mode;
};

TEST(ChapterBFlow, TheTimeUpWeighsTheScoreAgainstThePartsGoal) {
    for (const Case& c : {Case{8, "LevelBPartK", 150, PlayMenuState::PART_COMPLETED},
                          Case{8, "LevelBPartK", 149, PlayMenuState::PART_FAILED},
                          Case{6, "LevelBPartG", 150, PlayMenuState::PART_FAILED}}) {
        SCOPED_TRACE(c.cls + " with " + std::to_string(c.score));
        menustest::MenuRig rig(GameScreenClasses::standard());
        openB(rig, c.partNumber);
        ASSERT_TRUE(shown() && shown()->stage()) << "the part was not shown";
        EXPECT_EQ(shown()->levelLayer->className(), c.cls);
        EXPECT_EQ(ApplicationRoot::instance()->currentScreenName(), "G1" + std::to_string(c.partNumber));
        EXPECT_GE(rig.plays(SoundList::AMBIANCE_A2), 1) << "the road's ambience";
        EXPECT_EQ(timeUpWith(rig, c.score), c.mode);
        const auto record = KLG::getProxy<MapProxy>(MapProxy::NAME)->getUserLevelPart("partB" + std::to_string(c.partNumber + 1));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->status == MapStatuses::COMPLETED, c.mode == PlayMenuState::PART_COMPLETED);
    }
}

TEST(ChapterBFlow, WinningTheLastPartOpensChapterCAndNextLeadsThere) {
    menustest::MenuRig rig(GameScreenClasses::standard());
    openB(rig, 8);
    ASSERT_TRUE(shown() && shown()->stage());
    auto map = KLG::getProxy<MapProxy>(MapProxy::NAME);
    ASSERT_EQ(map->getUserLevelPart("partC1"), nullptr);
    ASSERT_EQ(timeUpWith(rig, 150), PlayMenuState::PART_COMPLETED);
    const auto c1 = map->getUserLevelPart("partC1");
    ASSERT_TRUE(c1) << "chapter C's first part is open";
    EXPECT_NE(c1->status, MapStatuses::COMPLETED);

    // The completed panel's "next", once its buttons have come in.
    const auto& next = shown()->interfaceLayer->panel()->controls->nextGameButton;
    for (int i = 0; i < 180 && !next->visible(); ++i) rig.frame();
    ASSERT_TRUE(next->visible());
    rig.tap(*next);
    for (int i = 0; i < 300 && !(shown() && shown()->getLevelLayer()->gameData &&
                                 shown()->getLevelLayer()->gameData->name == "partC1" && shown()->stage());
         ++i)
        rig.frame();
    ASSERT_TRUE(shown() && shown()->stage());
    EXPECT_EQ(shown()->getLevelLayer()->className(), "LevelCPartA");
    EXPECT_EQ(KLG::assetMan()->getTexture(AssetsENUM::L2BG), nullptr) << "chapter B's pictures are dropped";
    EXPECT_NE(KLG::assetMan()->getTexture(AssetsENUM::L3BG), nullptr) << "chapter C's are loaded";
}

}  // namespace
