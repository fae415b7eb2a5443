// Chapter D under the game's own state engine and chapter table: winning C9 opens D1 and
// winning D10 chapter E's first part; "next" after C9 leads to D1 with chapter D's
// pictures and sounds swapped in for chapter C's, and from D1 builds D2 at once, nothing
// loaded again; the time running out weighs the score against the part's goal from the
// story map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "application/GameScreenClasses.hpp"
#include "assets/AssetsENUM.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "data/map/model/MapStatuses.hpp"
#include "data/map/model/UserLevelPartDataVO.hpp"
#include "game/SoundList.hpp"
#include "game/core/display/screens/ClassicGameScreen.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "game/playmenu/comonents/PausePanelVC.hpp"
#include "game/playmenu/comonents/pausepanel/PausePanelControlsVC.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"
#include "runtime/eng/states/GameStates.hpp"
#include "sendState.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tests/menus/MenuRig.hpp"
#include "tests/support/StoryFlow.hpp"

namespace {

using storyflow::showing;
using storyflow::timeUpWith;

int loadedLines(const menustest::MenuRig& rig) {
    return int(std::count_if(rig.log.begin(), rig.log.end(), [](const std::string& l) { return l.starts_with("Loaded"); }));
}

// Winning the part before the chapter and the chapter's last: each pauses under the
// completed panel like any part and opens the next chapter's first part, not completed.
TEST(ChapterDFlow, WinningC9OpensD1AndWinningD10OpensE1) {
    struct Case {
        int level, part;
        std::string name, next;
    };
    for (const Case& c : {Case{2, 8, "partC9", "partD1"}, Case{3, 9, "partD10", "partE1"}}) {
        SCOPED_TRACE(c.name);
        menustest::MenuRig rig(GameScreenClasses::standard());
        storyflow::openPart(rig, c.level, c.part);
        ASSERT_TRUE(showing(c.name));
        auto map = KLG::getProxy<MapProxy>(MapProxy::NAME);
        ASSERT_EQ(map->getUserLevelPart(c.next), nullptr);
        ASSERT_EQ(timeUpWith(rig, 700), PlayMenuState::PART_COMPLETED);
        const auto next = map->getUserLevelPart(c.next);
        ASSERT_TRUE(next) << c.next << " is open";
        EXPECT_NE(next->status, MapStatuses::COMPLETED);
        EXPECT_TRUE(storyflow::shown()->getLevelLayer()->completed);
    }
}

// "next" after C9 leads to D1 on the night pond, chapter C's pictures and ambience gone;
// from D1, "next" builds D2 at once from what is loaded.
TEST(ChapterDFlow, NextAfterC9LeadsToD1AndFromThereToD2) {
    menustest::MenuRig rig(GameScreenClasses::standard());
    storyflow::openPart(rig, 2, 8);
    ASSERT_EQ(timeUpWith(rig, 700), PlayMenuState::PART_COMPLETED);
    storyflow::tapNextUntil(rig, "partD1");
    EXPECT_EQ(storyflow::shown()->getLevelLayer()->className(), "LevelDPartA");
    EXPECT_EQ(ApplicationRoot::instance()->currentScreenName(), "G30");
    EXPECT_EQ(KLG::assetMan()->getTexture(AssetsENUM::L3BG), nullptr) << "chapter C's pictures are dropped";
    EXPECT_NE(KLG::assetMan()->getTexture(AssetsENUM::L4BG), nullptr) << "chapter D's are loaded";
    EXPECT_EQ(storyflow::shown()->getLevelLayer()->frogAtlas, KLG::assetMan()->getTextureAtlas(AssetsENUM::FROGDARK));
    EXPECT_GE(rig.plays(SoundList::AMBIANCE_A4), 1) << "the night pond's ambience";
    EXPECT_EQ(rig.plays(SoundList::AMBIANCE_A3), 0);

    ASSERT_EQ(timeUpWith(rig, 700), PlayMenuState::PART_COMPLETED);
    const int loadedBefore = loadedLines(rig);
    storyflow::tapNextUntil(rig, "partD2");
    EXPECT_EQ(storyflow::shown()->getLevelLayer()->className(), "LevelDPartB");
    EXPECT_EQ(loadedLines(rig), loadedBefore) << "nothing is loaded again";
}

// The goal is the story map's: 700 in D10, 750 in D9.
TEST(ChapterDFlow, TheTimeUpWeighsTheScoreAgainstThePartsGoal) {
    struct Case {
        int partNumber;
        std::string cls;
        int score;
        std::string mode;
    };
    for (const Case& c : {Case{9, "LevelDPartL", 700, PlayMenuState::PART_COMPLETED},
                          Case{9, "LevelDPartL", 699, PlayMenuState::PART_FAILED},
                          Case{8, "LevelDPartK", 700, PlayMenuState::PART_FAILED}}) {
        SCOPED_TRACE(c.cls + " with " + std::to_string(c.score));
        menustest::MenuRig rig(GameScreenClasses::standard());
        storyflow::openPart(rig, 3, c.partNumber);
        ASSERT_TRUE(storyflow::shown() && storyflow::shown()->stage()) << "the part was not shown";
        EXPECT_EQ(storyflow::shown()->levelLayer->className(), c.cls);
        EXPECT_EQ(timeUpWith(rig, c.score), c.mode);
        const auto record =
            KLG::getProxy<MapProxy>(MapProxy::NAME)->getUserLevelPart("partD" + std::to_string(c.partNumber + 1));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->status == MapStatuses::COMPLETED, c.mode == PlayMenuState::PART_COMPLETED);
    }
}

}  // namespace
