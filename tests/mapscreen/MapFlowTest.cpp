// The map in the whole game: the state engine builds it on "pnmap", the screen root swaps
// it in on its "onloaded", and it is replaced by the part chosen or by the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "KLG.hpp"
#include "application/ApplicationRoot.hpp"
#include "game/screen/map/MapAssetGroup.hpp"
#include "sendState.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tests/mapscreen/MapRig.hpp"
#include "tests/spine/StandIns.hpp"

namespace maptest {
namespace {

class MapFlow : public ::testing::Test {
protected:
    MapFlow() : world(MapWorld::get()) {
        setProgress(openedThrough(0, 1));
        world.fsm->sent.clear();
        world.fsm->forwardTo = world.engine;
    }
    // Back on the main menu, so that no map of these tests lives on into the next.
    ~MapFlow() override {
        sendState("pnmnmn");
        EXPECT_TRUE(until([&] { return shows("mainmenu"); }));
        world.fsm->forwardTo.reset();
    }

    ApplicationRoot& root() { return *ApplicationRoot::instance(); }
    bool until(const std::function<bool()>& done, int frames = 120) {
        for (int i = 0; i < frames && !done(); ++i) world.frame();
        return done();
    }
    bool shows(const std::string& name) { return root().currentScreenName() == name && !root().pendingScreen(); }
    // Opens the map from wherever the game is and waits until it is shown.
    std::shared_ptr<MapScreen> openMap() {
        sendState("pnmap");
        EXPECT_TRUE(until([&] { return shows(MapScreen::NAME); })) << root().currentScreenName();
        EXPECT_FALSE(root().loaderShown());
        return std::dynamic_pointer_cast<MapScreen>(root().currentScreen());
    }

    MapWorld& world;
};

TEST_F(MapFlow, ThePartChosenReplacesTheMap) {
    auto map = openMap();
    ASSERT_TRUE(map);
    MapRig rig(map);
    rig.tapButton(0, 1);
    ASSERT_TRUE(until([&] { return shows("G01"); }));
    EXPECT_TRUE(map->isDisposed());
    EXPECT_EQ(KLG::assetMan()->getTexture(MapAssetGroup::BG), nullptr);
    // The map hears BACK no more: it goes to the play screen, which keeps it from the host.
    const int left = world.backsLeftToTheHost();
    const std::size_t sentBefore = world.fsm->sent.size();
    rig.back();
    EXPECT_EQ(world.backsLeftToTheHost(), left);
    for (const std::string& state : world.fsm->statesSince(sentBefore)) EXPECT_NE(state, "pnmnmn");
    EXPECT_TRUE(shows("G01"));
}

// BACK while the chosen chapter loads: the map takes it and does nothing, so the part
// opens and no main menu starts loading under it.
TEST_F(MapFlow, BackWhileThePartLoadsChangesNothing) {
    auto map = openMap();
    ASSERT_TRUE(map);
    MapRig rig(map);
    rig.tapButton(0, 0);
    ASSERT_TRUE(root().loaderShown());
    const std::size_t sentBefore = world.fsm->sent.size();
    const int left = world.backsLeftToTheHost();
    rig.back();
    rig.back();
    EXPECT_EQ(world.backsLeftToTheHost(), left);
    EXPECT_EQ(world.fsm->sent.size(), sentBefore);
    ASSERT_TRUE(until([&] { return shows("G00"); }));
    world.frame();
    EXPECT_TRUE(shows("G00"));
}

TEST_F(MapFlow, BackReturnsToTheMainMenu) {
    auto map = openMap();
    ASSERT_TRUE(map);
    MapRig rig(map);
    rig.back();
    rig.back();  // again while the main menu loads
    ASSERT_TRUE(until([&] { return shows("mainmenu"); }));
    EXPECT_TRUE(map->isDisposed());
    int menus = 0;
    for (const auto& sent : world.fsm->sent) menus += sent.state == "pnmnmn";
    EXPECT_EQ(menus, 1);
    // The map can be opened again: its group went with the map before.
    auto again = openMap();
    ASSERT_TRUE(again);
    EXPECT_NE(again, map);
    EXPECT_FALSE(again->isDisposed());
}

// BACK and the quit button ask for a main menu that cannot load: the map stays and
// answers each time, and a part still opens from it.
TEST_F(MapFlow, AMainMenuThatCannotLoadLeavesTheMapAnswering) {
    auto map = openMap();
    ASSERT_TRUE(map);
    MapRig rig(map);
    world.mainMenuPicture = "mnb301cf/nosuchmenu.jpg";
    for (const std::function<void()>& leave : std::vector<std::function<void()>>{[&] { rig.back(); }, [&] { rig.tapQuit(); }}) {
        const std::size_t before = world.fsm->sent.size();
        leave();
        const auto sent = world.fsm->statesSince(before);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "pnmnmn"), 1);  // the map asked
        EXPECT_TRUE(until([&] { return shows(MapScreen::NAME) && !root().loaderShown(); }));
        EXPECT_EQ(root().currentScreen(), map);
        EXPECT_TRUE(map->acceptsInput());
    }
    world.mainMenuPicture = MapWorld::kMainMenuPicture;
    rig.tapButton(0, 1);
    EXPECT_TRUE(until([&] { return shows("G01"); }));
}

// A part whose chapter is not built yet opens nothing: the map stays and still answers
// taps and BACK.
TEST_F(MapFlow, APartWithoutItsChapterKeepsTheMapAnswering) {
    spinetest::registerChapters({1});
    setProgress(openedThrough(1, 0));
    auto map = openMap();
    ASSERT_TRUE(map);
    MapRig rig(map);
    rig.swipe(-300);
    ASSERT_EQ(map->currentLandAt, 1);
    rig.tapButton(1, 0);
    world.frame();
    EXPECT_TRUE(shows(MapScreen::NAME));
    EXPECT_EQ(root().currentScreen(), map);
    EXPECT_TRUE(map->acceptsInput());
    rig.back();
    EXPECT_TRUE(until([&] { return shows("mainmenu"); }));
    spinetest::registerChapters();
}

}  // namespace
}  // namespace maptest
