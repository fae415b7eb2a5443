// The arcade's menu layer under the game's own state engine: opened by "pyarcade", paused
// by BACK, repeated from the panel (the old game's sounds stopped, a new game at 0 with
// nine lives) and, once over, deaf to the deactivation's "pause".
#include <gtest/gtest.h>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "application/GameScreenClasses.hpp"
#include "assets/AssetsENUM.hpp"
#include "data/account/AccountProxy.hpp"
#include "game/SoundList.hpp"
#include "game/arcade/core/display/ArcadeGameScreen.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/arcade/core/display/IArcadeGameScreen.hpp"
#include "game/arcade/plamenuarcade/ArcadeTutorialVC.hpp"
#include "game/core/data/GameSoundsGroup.hpp"
#include "game/playmenu/PlayMenuState.hpp"
#include "platform/host/KeyboardEvent.hpp"
#include "runtime/eng/states/GameStates.hpp"
#include "sendState.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tests/arcadescreen/ArcadeRig.hpp"

namespace arcadescreentest {
namespace {

// The stand-in layer under the arcade's menu layer, joined as the arcade screen joins them.
class StandInScreen : public display::Sprite, public IArcadeGameScreen {
public:
    StandInScreen() : level(std::make_shared<StandInLayer>()), menu(std::make_shared<PlayMenuArcadeGame>(level)) {
        addChild(level);
        addChild(menu);
    }
    std::string_view className() const override { return "StandInScreen"; }
    std::shared_ptr<GameLayer> getLevelLayer() const override { return level; }
    std::shared_ptr<IPlayMenuArcadeGame> getInterfaceLayer() const override { return menu; }
    void dispose() override {
        removeChild(level, true);
        removeChild(menu, true);
        display::Sprite::dispose();
    }
    std::shared_ptr<StandInLayer> level;
    std::shared_ptr<PlayMenuArcadeGame> menu;
};

StateEngineClasses arcadeClasses() {
    StateEngineClasses classes = GameScreenClasses::standard();
    classes.arcadeGroups = [] {
        StateEngineClasses::ArcadeGroups groups;
        groups.assets = std::make_shared<TKAssetsGroup>("aradelevel", "gamescreen");
        groups.assets->textures.emplace_back(AssetsENUM::L1BG);
        groups.backgroundName = AssetsENUM::L1BG;
        groups.sounds = std::make_shared<GameSoundsGroup>();
        groups.sounds->sounds.emplace_back(SoundList::LOST_LIFE, TKSoundManager::SOUND_FX);
        groups.sounds->sounds.emplace_back(SoundList::AMBIANCE_A1, TKSoundManager::SOUND_AMBIENCE);
        return groups;
    };
    classes.arcadeGameScreen = [](const std::string&) { return std::make_shared<StandInScreen>(); };
    return classes;
}

StandInScreen* shown() {
    return dynamic_cast<StandInScreen*>(ApplicationRoot::instance()->currentGameScreen.get());
}

const display::Button& button(const std::string& name) {
    const ArcadePausePanelControlsVC& row = *shown()->menu->panel()->controls;
    return name == "repeat" ? *row.repeatButton : name == "quit" ? *row.quitButton : *row.resumeButton;
}

void open(menustest::MenuRig& rig) {
    KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data().firstArcadeTuto = 0;
    sendState(GameStates::PLAY_ARCADE);
    for (int i = 0; i < 200 && !(shown() && shown()->stage()); ++i) rig.frame();
    ASSERT_TRUE(shown() && shown()->stage()) << "the arcade was not shown";
    rig.frames(30);  // the ambience's stream opens
}

// Repeating from the pause panel leaves nothing of the old game playing or paused: the
// ambience the new game starts is the only one, also after the sounds resume.
TEST(ArcadeEngineFlow, RepeatStopsTheOldGamesSoundsAndStartsAfresh) {
    menustest::MenuRig rig(arcadeClasses());
    open(rig);
    KLG::soundMan()->playAmbience(SoundList::AMBIANCE_A1, true);
    KLG::soundMan()->playFx(SoundList::LOST_LIFE, 20);
    rig.frames(30);
    ASSERT_EQ(rig.plays(SoundList::AMBIANCE_A1), 1);
    shown()->menu->score(480);
    shown()->menu->lifeCount(3);

    rig.host.keyDown(host::backKeyCode);
    ASSERT_EQ(shown()->menu->phase(), PlayMenuArcadeGame::Phase::Paused);
    const std::shared_ptr<display::DisplayObject> first = ApplicationRoot::instance()->currentGameScreen;
    rig.tap(button("repeat"));
    ASSERT_NE(ApplicationRoot::instance()->currentGameScreen, first);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(rig.plays(SoundList::AMBIANCE_A1), 0);
    EXPECT_EQ(rig.plays(SoundList::LOST_LIFE), 0);
    KLG::soundMan()->resumeAllSounds();
    rig.frames(30);
    EXPECT_EQ(rig.plays(SoundList::AMBIANCE_A1), 0) << "no paused play of the old game comes back";

    PlayMenuArcadeGame& fresh = *shown()->menu;
    EXPECT_EQ(fresh.score(), 0);
    EXPECT_EQ(fresh.lifeCount(), 9);
    EXPECT_EQ(fresh.playControl->lifeCountText->text(), "9x");
    EXPECT_EQ(fresh.phase(), PlayMenuArcadeGame::Phase::Playing);
    EXPECT_EQ(KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data().arcadeScore, 480) << "the pause stored it";
    EXPECT_EQ(fresh.playControl->labelHighScore->text(), "480");
}

// Once over, the deactivation's "pause" only pauses the sounds; BACK is the game's and
// leaves nothing. Quit opens the main menu.
TEST(ArcadeEngineFlow, OverTheGameStaysOverAndQuitLeaves) {
    menustest::MenuRig rig(arcadeClasses());
    open(rig);
    KLG::soundMan()->playAmbience(SoundList::AMBIANCE_A1, true);
    rig.frames(30);
    shown()->menu->lifeCount(0);
    EXPECT_EQ(rig.plays(SoundList::AMBIANCE_A1), 1) << "game over leaves the ambience playing";
    sendState(PlayMenuState::PAUSE);
    rig.host.keyDown(host::backKeyCode);
    rig.frames(5);
    EXPECT_FALSE(rig.host.quitRequested());
    EXPECT_EQ(shown()->menu->panel()->mode(), PlayMenuState::PART_COMPLETED);
    EXPECT_FALSE(button("resume").visible());
    EXPECT_EQ(shown()->level->pauses, 1);

    rig.tap(button("quit"));
    for (int i = 0; i < 200 && ApplicationRoot::instance()->currentScreenName() != "mainmenu"; ++i) rig.frame();
    EXPECT_EQ(ApplicationRoot::instance()->currentGameScreen, nullptr);
}

// The game's own arcade: "pyarcade" builds the play layer under its menu layer, the layer
// knows its menu, and the first game ever opens under the tutorial (stored at once); the
// touch that takes it away starts play. A repeat shows no tutorial again.
TEST(ArcadeEngineFlow, TheGamesArcadeOpensUnderItsFirstTutorialOnce) {
    menustest::MenuRig rig(GameScreenClasses::standard());
    AccountProxy& account = *KLG::getProxy<AccountProxy>(AccountProxy::NAME);
    ASSERT_EQ(account.data().firstArcadeTuto, 1);
    sendState(GameStates::PLAY_ARCADE);
    auto arcade = [] { return dynamic_cast<ArcadeGameScreen*>(ApplicationRoot::instance()->currentGameScreen.get()); };
    for (int i = 0; i < 300 && !(arcade() && arcade()->stage()); ++i) rig.frame();
    ASSERT_TRUE(arcade() && arcade()->stage()) << "the arcade was not shown";
    rig.frames(2);
    PlayMenuArcadeGame& menu = *arcade()->interfaceLayer;
    EXPECT_EQ(arcade()->levelLayer->playMenu.lock().get(), static_cast<IArcadePlayMenu*>(&menu));
    EXPECT_EQ(arcade()->getChildIndex(arcade()->levelLayer), 0) << "the menu layer is drawn over the play layer";
    ASSERT_EQ(menu.phase(), PlayMenuArcadeGame::Phase::Tutorial);
    EXPECT_EQ(account.data().firstArcadeTuto, 0);
    EXPECT_NE(dynamic_cast<ArcadeTutorialVC*>(menu.getChildAt(menu.numChildren() - 1).get()), nullptr);
    rig.tapAt(568, 384);
    EXPECT_EQ(menu.phase(), PlayMenuArcadeGame::Phase::Playing);

    rig.host.keyDown(host::backKeyCode);
    ASSERT_EQ(menu.phase(), PlayMenuArcadeGame::Phase::Paused);
    const std::shared_ptr<display::DisplayObject> first = ApplicationRoot::instance()->currentGameScreen;
    rig.tap(*menu.panel()->controls->repeatButton);
    rig.frames(2);
    ASSERT_NE(arcade(), first.get());
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(arcade()->interfaceLayer->phase(), PlayMenuArcadeGame::Phase::Playing);
    EXPECT_EQ(arcade()->interfaceLayer->lifeCount(), 9);
}

}  // namespace
}  // namespace arcadescreentest
