/*
 * Tests the main menu at two levels. The first group builds it on a MenuRig whose state machine
 * and advert bus are recorders, and checks its layout, its fitting to the screen, what its buttons
 * send and what disposing of it releases. The second group runs the game's own state engine with a
 * chosen set of screens and checks real changes between them, including loads that fail. Loading
 * takes frames, so BuiltMenu and shownScreen run the rig until the screen has arrived before a
 * test looks at it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "BuildSettings.hpp"
#include "Main.hpp"
#include "game/SoundList.hpp"
#include "game/core/data/GameSoundsGroup.hpp"
#include "application/ApplicationRoot.hpp"
#include "core/display/ScreenGroupLoad.hpp"
#include "game/screen/endgame/EndGameStoryScreen.hpp"
#include "game/screen/mainmenu/MainMenuScreen.hpp"
#include "sendState.hpp"
#include "platform/display/Button.hpp"
#include "platform/host/KeyboardEvent.hpp"
#include "tests/menus/MenuRig.hpp"

namespace {

using menustest::MenuRig;

// A main menu built on the rig's stage, as the screen root shows it.
struct BuiltMenu {
    // The listener must be on before `show`, or an early `onloaded` would be missed. The frames
    // then run until the menu sends `hdldrd`, so the children exist once the constructor is done.
    explicit BuiltMenu(MenuRig& rig) : rig(rig), menu(std::make_shared<MainMenuScreen>()) {
        menu->addEventListener("onloaded", [this](display::Event&) { ++onloaded; });
        rig.show(MainMenuScreen::NAME, menu);
        EXPECT_TRUE(rig.framesUntil("hdldrd"));
    }
    display::DisplayObject& child(const std::string& name) {
        display::DisplayObject* found = MenuRig::find(*menu, name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    MenuRig& rig;
    std::shared_ptr<MainMenuScreen> menu;
    int onloaded = 0;
};

TEST(MainMenu, BuildsBehindTheLoaderThenAnnouncesItselfAndPlaysTheMusic) {
    MenuRig rig;
    BuiltMenu built(rig);
    const auto& states = rig.states->states;
    // An ASSERT, because the lines below index the list and must not run when it is shorter.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0], "addSound");
    EXPECT_EQ(states[1], "shldr");
    EXPECT_EQ(states[2], "hdldrd");
    // `params` is filled in step with `states`, so entry 0 is what came with `addSound`. The
    // pointer form of any_cast gives null for another type instead of throwing, and the next check
    // reports that.
    const auto* group = std::any_cast<std::shared_ptr<GameSoundsGroup>>(&rig.states->params[0]);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ((*group)->sounds.size(), 1u);
    EXPECT_EQ((*group)->sounds[0].url, "sounds/music/gameMusic.mp3");
    EXPECT_EQ((*group)->sounds[0].type, "soundmusic");

    EXPECT_EQ(built.onloaded, 1);
    EXPECT_EQ(rig.splashRemoved(), true);
    rig.frames(2);
    EXPECT_EQ(rig.plays(SoundList::MUSIC_MAIN), 1);
    
}

TEST(MainMenu, LaysItsItemsOutBottomToTop) {
    MenuRig rig;
    BuiltMenu built(rig);
    MainMenuScreen& menu = *built.menu;
    // `index` is the place in the child list, where a higher one is drawn later and so lies on
    // top. The facebook y works out as 549 − 84 − 20 = 445, above the settings button at 549.
    struct Item {
        int index;
        const char* name;
        double x, y;
    } items[] = {
        {3, "story", 714, 212}, {4, "arcade", 714, 341},      {6, "facebook", 115, 549 - 84 - 20},
        {7, "settings", 113, 549},
    };
    ASSERT_EQ(menu.numChildren(), 9);
    EXPECT_EQ(menu.getChildAt(1), menu.clouder);
    EXPECT_EQ(menu.getChildAt(2), menu.fronter);
    EXPECT_EQ(menu.getChildAt(5), menu.settingsBar);
    EXPECT_EQ(menu.getChildAt(8), menu.animatedDragon2);
    EXPECT_EQ((menu.clouder->x()), 74);
    EXPECT_EQ((menu.clouder->y()), 112);
    EXPECT_EQ((menu.fronter->x()), 3);
    EXPECT_EQ((menu.fronter->y()), 105);
    EXPECT_EQ((menu.settingsBar->x()), 113);
    EXPECT_EQ((menu.settingsBar->y()), 549);
    for (const Item& item : items) {
        auto button = std::dynamic_pointer_cast<display::Button>(menu.getChildAt(item.index));
        ASSERT_NE(button, nullptr) << item.name;
        EXPECT_EQ(button->name(), item.name);
        EXPECT_EQ(button->x(), item.x) << item.name;
        EXPECT_EQ(button->y(), item.y) << item.name;
        // Only the settings button keeps its size while pressed.
        EXPECT_EQ(button->scaleWhenDown() == 1, std::string(item.name) == "settings") << item.name;
    }
    const AnimatedDragonFly& dragon = *menu.animatedDragon2;
    EXPECT_EQ(dragon.scaleX(), 0.8);
    EXPECT_EQ(dragon.scaleY(), 0.8);
    EXPECT_EQ(dragon.beginX, 700);
    EXPECT_EQ(dragon.beginY, 350);
    EXPECT_EQ(dragon.endX, 1024);
    EXPECT_EQ(dragon.endY, 700);
    // The speed is checked as a range, 6 included and 9 not, rather than as one value.
    EXPECT_GE(dragon.speed, 6);
    EXPECT_LT(dragon.speed, 9);
    EXPECT_EQ(dragon.pivotX(), std::floor(dragon.texture()->width() / 2));
    EXPECT_TRUE(dragon.isPlaying());
    EXPECT_TRUE(rig.stage->juggler().contains(menu.animatedDragon2));

    // The closed bar counts only inside its clip, where nothing of it lies.
    EXPECT_EQ(menu.settingsBar->getBounds(&menu).width, 0);
}

// Fitted to a 16:9 screen, the clouds re-enter at the right edge of what is visible.
TEST(MainMenu, FitsItselfAndGivesTheCloudsTheVisibleRightEdge) {
    MenuRig rig(1280, 720);
    BuiltMenu built(rig);
    EXPECT_NEAR(built.menu->scaleFactor, 1.12676, 1e-4);
    // At scale 1.12676 a 720 high screen shows 720 / 1.12676 = 639 of the menu's 768 units. The
    // other 129 are split between top and bottom, so the visible part starts at 64.5.
    EXPECT_NEAR(built.menu->displayArea.y, 64.5, 1e-3);
    EXPECT_EQ(built.menu->clouder->right, built.menu->displayArea.right());
    EXPECT_TRUE(built.menu->clouder->visible());
    // The second cloud starts at `right` and moves one unit left a frame, so it may already have
    // drifted a little by the time the menu is built. The margin of 5 allows for fewer than five
    // such steps.
    EXPECT_GT(built.menu->clouder->secondCloud->x(), built.menu->displayArea.right() - 5);
}

// Every tap plays the tap sound first, then does what its button is for.
TEST(MainMenu, EachButtonPlaysTheTapThenDoesItsJob) {
    // An empty journal means that the tap sends no state and makes no recorded advert call. The
    // tap sound is not written to the journal, so it is counted separately through the sound
    // manager.
    struct Case {
        const char* button;
        std::vector<std::string> journal;  // what the tap adds, in order
    } cases[] = {
        {"story", {"state:pnmap"}},
        {"arcade", {"state:pyarcade", "ads:request"}},
        {"facebook", {}},
        {"settings", {}},
    };
    // A new rig for each case keeps the state left by one button from reaching the next.
    for (const Case& c : cases) {
        MenuRig rig;
        BuiltMenu built(rig);
        // Start-up and building have already written entries, so only those after this point are
        // compared.
        const std::size_t before = rig.journal.size();
        const int tapsBefore = rig.plays(SoundList::TAB_01);
        rig.tap(built.child(c.button));
        EXPECT_EQ(rig.plays(SoundList::TAB_01), tapsBefore + 1) << c.button;
        EXPECT_EQ(std::vector<std::string>(rig.journal.begin() + long(before), rig.journal.end()), c.journal) << c.button;
    }
}

// The dragonfly wanders over the ARCADE button: a tap through it still reaches the button.
TEST(MainMenu, ATapOnAButtonUnderTheDragonflyReachesTheButton) {
    MenuRig rig;
    BuiltMenu built(rig);
    display::DisplayObject& arcade = built.child("arcade");
    // Two boxes of the same button are needed. This one is in the menu's own coordinates, because
    // the dragonfly's x and y are relative to its parent; the later one is in stage coordinates,
    // because that is where a tap is given.
    const display::Rectangle box = arcade.getBounds(built.menu.get());
    built.menu->animatedDragon2->setX(box.x + box.width / 2);
    built.menu->animatedDragon2->setY(box.y + box.height / 2);
    const std::size_t before = rig.journal.size();
    const display::Rectangle onStage = arcade.getBounds(rig.stage.get());
    rig.tapAt(onStage.x + onStage.width / 2, onStage.y + onStage.height / 2);
    EXPECT_EQ(std::vector<std::string>(rig.journal.begin() + long(before), rig.journal.end()),
              (std::vector<std::string>{"state:pyarcade", "ads:request"}));
}

TEST(MainMenu, TheSocialButtonOpensTheSocialPage) {
    MenuRig rig;
    BuiltMenu built(rig);
    rig.tap(built.child("facebook"));
    EXPECT_NE(rig.hostLog.str().find(build::socialUrl), std::string::npos);
}

TEST(MainMenu, BackOnTheMenuItselfIsLeftToTheHost) {
    MenuRig rig;
    BuiltMenu built(rig);
    rig.host.keyDown(host::backKeyCode);
    EXPECT_TRUE(rig.host.quitRequested());
}

// A menu left while its pictures are still loading builds nothing, and the pictures that
// arrive afterwards are dropped, so the next main menu loads them afresh and shows itself.
TEST(MainMenu, AMenuLeftBeforeItsPicturesArriveLeavesNothingLoaded) {
    MenuRig rig;
    auto early = std::make_shared<MainMenuScreen>();
    // Put straight on the stage and taken off after a single frame, while its group is still on
    // its way.
    rig.stage->addChild(early);
    rig.frame();
    early->removeFromParent(true);
    // Enough frames for the abandoned load to come in, so the checks below see what is left after
    // the arrival and not just before it.
    rig.frames(30);
    EXPECT_EQ(rig.states->count("hdldrd"), 0);
    EXPECT_EQ(rig.assets().getTexture(MMAssetGroup::BG), nullptr);
    EXPECT_EQ(early->numChildren(), 0);

    BuiltMenu next(rig);
    EXPECT_EQ(next.onloaded, 1);
}

TEST(MainMenu, DisposeLeavesNoListenerTweenOrPictureBehind) {
    MenuRig rig;
    BuiltMenu built(rig);
    MainMenuScreen& menu = *built.menu;
    rig.tap(built.child("settings"));
    // Half a second lets the bar open, which brings its `info` button within reach of a tap.
    rig.seconds(0.5);
    rig.tap(built.child("settings"));  // closing: the bar slides
    rig.tap(built.child("info"));      // and the credits open over it
    // The nine children of the built menu and the credits popup on top.
    ASSERT_EQ(menu.numChildren(), 10);
    // These copies keep the objects alive after the menu has let go of them, so their listeners
    // and tweens can still be asked about.
    auto dragon = menu.animatedDragon2;
    auto clouds = menu.clouder;
    auto content = menu.settingsBar->mainContent;
    // Without a tween running here, the check after the dispose would pass without proving
    // anything.
    ASSERT_TRUE(rig.stage->juggler().containsTweens(content.get()));

    menu.removeFromParent();
    menu.dispose();
    EXPECT_TRUE(rig.logged("[MainMenuScreen]- disposing..."));
    EXPECT_TRUE(rig.logged("[CloudAnima]- Disposed : "));
    EXPECT_EQ(rig.assets().getTexture(MMAssetGroup::BG), nullptr);
    EXPECT_EQ(rig.assets().getTextureAtlas(MMAssetGroup::ToolsAtlas), nullptr);
    EXPECT_FALSE(rig.stage->juggler().containsTweens(content.get()));
    EXPECT_FALSE(rig.stage->juggler().contains(dragon));
    EXPECT_FALSE(dragon->hasEventListener("enterFrame"));
    EXPECT_FALSE(clouds->hasEventListener("enterFrame"));
    EXPECT_FALSE(menu.hasEventListener("triggered"));
    EXPECT_EQ(menu.numChildren(), 0);
    // The popup's hold on BACK went with it.
    rig.host.keyDown(host::backKeyCode);
    EXPECT_TRUE(rig.host.quitRequested());
    // Further frames after the dispose: whatever was still hooked to the frame loop would be
    // called now.
    rig.frames(30);
}

}  // namespace

namespace {

// Each call of a factory makes a new screen, so coming back to the main menu gives another object
// than the one that was left.
StateEngineClasses menuScreens() {
    StateEngineClasses classes;
    classes.mainMenu = {MainMenuScreen::NAME, [] { return std::make_shared<MainMenuScreen>(); }};
    classes.endGame = {EndGameStoryScreen::NAME, [] { return std::make_shared<EndGameStoryScreen>(); }};
    return classes;
}

// Looks before it runs a frame, so a screen that is already current costs none. While a screen of
// another type is current the cast gives null and the wait goes on; after `limit` frames without a
// match the result is null.
template <class Screen>
std::shared_ptr<Screen> shownScreen(MenuRig& rig, int limit = 200) {
    for (int i = 0; i < limit; ++i) {
        if (auto screen = std::dynamic_pointer_cast<Screen>(ApplicationRoot::instance()->currentScreen())) return screen;
        rig.frame();
    }
    return nullptr;
}

// Started as the game starts, the first screen is the main menu: the state engine registers
// its music, the root swaps it in on "onloaded" and the splash goes.
TEST(MenusInTheGame, TheStartUpShowsTheMainMenuAndTheStoryEndLeadsBackToIt) {
    MenuRig rig(menuScreens());
    auto menu = shownScreen<MainMenuScreen>(rig);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(rig.splashRemoved());
    rig.frames(2);
    EXPECT_EQ(rig.plays(SoundList::MUSIC_MAIN), 1);
    EXPECT_NE(rig.assets().getTexture(MMAssetGroup::BG), nullptr);

    // Goes through the game's own state engine here, so the screen really changes instead of a
    // state merely being recorded.
    sendState("pnendast");
    auto end = shownScreen<EndGameStoryScreen>(rig);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(menu->isDisposed());
    EXPECT_EQ(rig.assets().getTexture(MMAssetGroup::BG), nullptr);
    EXPECT_EQ(rig.plays(SoundList::MUSIC_MAIN), 0);

    // The centre of the default 1136 × 768 screen, where the picture button lies.
    rig.tapAt(568, 384);
    auto again = shownScreen<MainMenuScreen>(rig);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, menu);
    EXPECT_TRUE(end->isDisposed());
    EXPECT_EQ(rig.assets().getTexture(EGSAssetGroup::BG), nullptr);
}

// A screen whose own group names a picture the tree lacks: it never announces itself.
class UnloadableScreen : public BaseApplicationScreen {
public:
    UnloadableScreen() {
        auto group = std::make_shared<TKAssetsGroup>("storymap", "screen");
        group->textures.emplace_back("mbgffa01/nosuchmap.jpg");
        // The callback is empty because nothing is to be built: the picture it waits for does not
        // exist.
        load_.start(*this, group, [] {});
    }

private:
    ScreenGroupLoad load_;
};

// The main menu asks for a screen or the arcade that cannot load: the menu stays, its music
// registered and playing again, and its buttons still answer.
TEST(MenusInTheGame, TheMainMenuKeptAfterAFailedLoadPlaysItsMusicAgain) {
    // The two states fail by different routes: `pnmap` through a screen made by the map factory,
    // `pyarcade` through an asset group that names a missing background.
    for (const std::string state : {"pnmap", "pyarcade"}) {
        StateEngineClasses classes = menuScreens();
        classes.map = {"storymap", [] { return std::make_shared<UnloadableScreen>(); }};
        classes.arcadeGroups = [] {
            StateEngineClasses::ArcadeGroups groups;
            groups.backgroundName = "gmbgf10/backs/nosuchback.jpg";
            groups.assets = std::make_shared<TKAssetsGroup>("aradelevel", "gamescreen");
            groups.assets->textures.emplace_back(groups.backgroundName);
            return groups;
        };
        MenuRig rig(classes);
        auto menu = shownScreen<MainMenuScreen>(rig);
        ASSERT_NE(menu, nullptr);
        rig.frames(2);
        ASSERT_EQ(rig.plays(SoundList::MUSIC_MAIN), 1);

        sendState(state);
        // A shown loader or a pending screen means that the change is still going on. The limit of
        // 60 frames ends the wait if it never settles, and the checks below then fail.
        for (int i = 0; i < 60 && (ApplicationRoot::instance()->loaderShown() || ApplicationRoot::instance()->pendingScreen()); ++i)
            rig.frame();
        rig.frames(2);
        EXPECT_EQ(ApplicationRoot::instance()->currentScreen(), menu) << state;
        EXPECT_FALSE(ApplicationRoot::instance()->loaderShown()) << state;
        EXPECT_EQ(rig.sounds().soundCacheData().musicSounds.count(SoundList::MUSIC_MAIN), 1u) << state;
        // Exactly one play: the music is neither silent nor started a second time over itself.
        EXPECT_EQ(rig.plays(SoundList::MUSIC_MAIN), 1) << state;
        // The story button still asks for the map.
        rig.tap(*MenuRig::find(*menu, "story"));
        // Checked before the next frame, while the screen asked for is still pending; its load
        // cannot succeed in this set-up.
        EXPECT_NE(ApplicationRoot::instance()->pendingScreen(), nullptr) << state;
        rig.frames(30);
    }
}

}  // namespace
