// Chapter F under the game's own state engine and chapter table: a part opened as the map
// opens it loads the chapter's groups, shows the storm pond and plays its ambience; F9's win
// opens F10; F10's first win ends the story on the story-end screen, whose tap leads to the
// main menu, and a later win goes to the map.
#include <gtest/gtest.h>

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
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "sendState.hpp"
#include "tests/support/StoryFlow.hpp"

namespace {

using storyflow::shown;

// The class of the screen the root shows last, the play screen included.
std::string topScreen() {
    ApplicationRoot& root = *ApplicationRoot::instance();
    for (int i = root.numChildren() - 1; i >= 0; --i) {
        const std::string cls(root.getChildAt(i)->className());
        if (cls.ends_with("Screen")) return cls;
    }
    return "";
}

// Frames until the screen of that class shows with no loading panel over it, up to 300.
bool until(menustest::MenuRig& rig, const std::string& screen) {
    const auto ready = [&] { return topScreen() == screen && !ApplicationRoot::instance()->loaderShown(); };
    for (int i = 0; i < 300 && !ready(); ++i) rig.frame();
    return ready();
}

TEST(ChapterFFlow, F1PlaysOnTheStormPondAndF9sWinOpensF10) {
    for (int partNumber : {0, 8}) {
        SCOPED_TRACE("part F" + std::to_string(partNumber + 1));
        menustest::MenuRig rig(GameScreenClasses::standard());
        storyflow::openPart(rig, 5, partNumber);
        ASSERT_TRUE(shown() && shown()->stage()) << "the part was not shown";
        EXPECT_EQ(ApplicationRoot::instance()->currentScreenName(), "G5" + std::to_string(partNumber));
        EXPECT_NE(KLG::assetMan()->getTexture(AssetsENUM::L6BG), nullptr) << "chapter F's pictures";
        EXPECT_GE(rig.plays(SoundList::AMBIANCE_A6), 1) << "the storm's ambience";
        const std::string next = "partF" + std::to_string(partNumber + 2);
        auto map = KLG::getProxy<MapProxy>(MapProxy::NAME);
        ASSERT_EQ(map->getUserLevelPart(next), nullptr);
        EXPECT_EQ(storyflow::timeUpWith(rig, partNumber == 0 ? 750 : 700), PlayMenuState::PART_COMPLETED);
        ASSERT_NE(map->getUserLevelPart(next), nullptr);
        EXPECT_FALSE(KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data().storyFinished);
    }
}

// The first win of F10 shows no completed panel: the story-end screen comes, the story is
// saved as finished, and a tap on the picture leads to the main menu. A later win goes to
// the map; a loss shows the failed panel as any part does.
TEST(ChapterFFlow, F10sFirstWinEndsTheStoryAndALaterOneGoesToTheMap) {
    menustest::MenuRig rig(GameScreenClasses::standard());
    auto& account = *KLG::getProxy<AccountProxy>(AccountProxy::NAME);
    struct Round {
        int score;
        std::string mode, screen;
    } rounds[] = {{699, PlayMenuState::PART_FAILED, "ClassicGameScreen"},
                  {700, PlayMenuState::PLAY, "EndGameStoryScreen"},
                  {900, PlayMenuState::PLAY, "MapScreen"}};
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.screen);
        storyflow::openPart(rig, 5, 9);
        ASSERT_TRUE(shown() && shown()->stage()) << "F10 was not shown";
        EXPECT_EQ(shown()->levelLayer->className(), "LevelFPartL");
        const bool finishedBefore = account.data().storyFinished;
        EXPECT_EQ(storyflow::timeUpWith(rig, round.score), round.mode);
        ASSERT_TRUE(until(rig, round.screen)) << "shown: " << topScreen();
        EXPECT_EQ(account.data().storyFinished, finishedBefore || round.score >= 700);
        if (round.screen == "EndGameStoryScreen") {
            EXPECT_EQ(KLG::assetMan()->getTexture(AssetsENUM::L6BG), nullptr) << "chapter F's pictures went";
            EXPECT_TRUE(rig.logged("game saved"));
            rig.tapAt(568, 384);
            EXPECT_TRUE(until(rig, "MainMenuScreen")) << "shown: " << topScreen();
        }
        // Back to the map, from where the player opens F10 again.
        sendState("pnmap");
        ASSERT_TRUE(until(rig, "MapScreen"));
    }
    const auto record = KLG::getProxy<MapProxy>(MapProxy::NAME)->getUserLevelPart("partF10");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->status, MapStatuses::COMPLETED);
    EXPECT_EQ(record->score, 900);
}

}  // namespace
