// The story's end under the game's own state engine and screens, on stand-in parts
// registered for chapter F: the play menu's time runs out on F10 with the goal reached,
// and the win leads to the story end the first time and to the map after that, never
// through the completed panel.
#include <gtest/gtest.h>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "application/GameScreenClasses.hpp"
#include "assets/AssetsENUM.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/map/MapProxy.hpp"
#include "game/core/data/GameSoundsGroup.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "game/screen/endgame/EndGameStoryScreen.hpp"
#include "game/screen/map/MapScreen.hpp"
#include "runtime/eng/states/GameStates.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "sendState.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"
#include "tests/hud/HudRig.hpp"

namespace hudtest {
namespace {

constexpr int kChapterF = 5;
constexpr int kDuration = 2;

// Chapter F with stand-in parts over a picture of the asset tree.
void registerStandInChapterF() {
    GameGenerators::clear();
    std::vector<GameGenerators::PartFactory> parts;
    for (int part = 0; part < GameGenerators::partCount(kChapterF); ++part) {
        parts.push_back(
            [part] { return std::make_shared<StandInPart>("partF" + std::to_string(part + 1), kChapterF, part, kDuration); });
    }
    GameGenerators::registerChapter(
        kChapterF, std::move(parts),
        [] {
            auto group = std::make_shared<TKAssetsGroup>("levelf", "gamescreen");
            group->textures.emplace_back(AssetsENUM::L1BG);
            return group;
        },
        [] { return std::make_shared<GameSoundsGroup>(); });
}

class StoryEnd : public ::testing::Test {
protected:
    void TearDown() override { GameGenerators::clear(); }

    static ClassicGameScreen* played() {
        return dynamic_cast<ClassicGameScreen*>(ApplicationRoot::instance()->currentGameScreen.get());
    }
    template <class Screen>
    static bool shows() {
        ApplicationRoot& root = *ApplicationRoot::instance();
        return !root.pendingScreen() && dynamic_cast<Screen*>(root.currentScreen().get());
    }
};

TEST_F(StoryEnd, TheFirstWinOfTheLastPartShowsTheStoryEndAndALaterOneTheMap) {
    StateEngineClasses classes = GameScreenClasses::standard();
    menustest::MenuRig rig(classes);
    registerStandInChapterF();
    auto& account = KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data();
    account.firstTuto = 0;
    MapProxy& map = *KLG::getProxy<MapProxy>(MapProxy::NAME);
    for (int level = 0; level <= kChapterF; ++level) {
        for (int part = 0; part < GameGenerators::partCount(level); ++part) map.openNewPart(level, part);
    }
    const OpenGameParamVO last{kChapterF, GameGenerators::partCount(kChapterF) - 1};

    struct Round {
        int score;
        bool storyEnd;
        int best;
    } rounds[] = {{800, true, 800}, {750, false, 800}};
    for (const Round& round : rounds) {
        sendState(GameStates::OPEN_GAME, last);
        for (int i = 0; i < 120 && !(played() && played()->stage()); ++i) rig.frame();
        ASSERT_TRUE(played() && played()->stage()) << "F10 was not shown";
        const std::shared_ptr<display::DisplayObject> held = ApplicationRoot::instance()->currentGameScreen;
        PlayGameMenuClassic& menu = *played()->interfaceLayer;
        menu.score(round.score);
        for (int i = 0; i < (kDuration + 1) * 60 && ApplicationRoot::instance()->currentGameScreen; ++i) rig.frame();
        // Time is up: play is left at once, without a completed panel.
        EXPECT_EQ(ApplicationRoot::instance()->currentGameScreen, nullptr);
        EXPECT_EQ(menu.getMode(), PlayMenuState::PLAY);
        EXPECT_FALSE(menu.panel()->visible());
        EXPECT_EQ(map.partRecord(last)->status, "completed");
        EXPECT_EQ(map.partRecord(last)->score, round.best);
        EXPECT_TRUE(account.storyFinished);
        EXPECT_TRUE(rig.logged("game saved"));
        for (int i = 0; i < 240 && !shows<EndGameStoryScreen>() && !shows<MapScreen>(); ++i) rig.frame();
        EXPECT_EQ(shows<EndGameStoryScreen>(), round.storyEnd) << round.score;
        EXPECT_EQ(shows<MapScreen>(), !round.storyEnd) << round.score;
        rig.log.clear();
    }
}

}  // namespace
}  // namespace hudtest
