// Building the story map: what it asks for while it loads, where islands and part buttons
// stand, and what the progress tree makes of each button and island.
#include <gtest/gtest.h>

#include <cmath>

#include "KLG.hpp"
#include "game/screen/map/MapAssetGroup.hpp"
#include "game/screen/map/MapInterfaceLayer.hpp"
#include "game/screen/map/MapSoundGroup.hpp"
#include "game/screen/map/components/PropertiesPanel.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tests/mapscreen/MapRig.hpp"

namespace maptest {
namespace {

using Strings = std::vector<std::string>;

TEST(MapBuild, LoadsItsGroupBehindTheLoaderAndAnnouncesOnceBuilt) {
    MapRig rig(openedThrough(0, 0));
    const auto& sent = rig.fsm().sent;
    ASSERT_EQ(rig.fsm().states(), (Strings{"addSound", "shldr", "hdldrd"}));
    const auto* sounds = std::any_cast<std::shared_ptr<GameSoundsGroup>>(&sent[0].params);
    ASSERT_TRUE(sounds && *sounds);
    EXPECT_NE(dynamic_cast<MapSoundGroup*>(sounds->get()), nullptr);
    EXPECT_EQ(rig.onloadedCount(), 1);
    EXPECT_TRUE(MapWorld::get().ads().bannerShown());
    EXPECT_EQ(MapWorld::get().ads().bannerPosition(), 2);  // top centre
    EXPECT_NE(KLG::assetMan()->getTexture(MapAssetGroup::Land_Lock), nullptr);
}

TEST(MapBuild, DisposeRemovesTheGroupAndThePieces) {
    MapRig rig(openedThrough(0, 0));
    MapScreen& screen = rig.screen();
    auto strip = screen.landHolder;
    screen.dispose();
    EXPECT_EQ(KLG::assetMan()->getTexture(MapAssetGroup::BG), nullptr);
    EXPECT_TRUE(strip->isDisposed());
    EXPECT_TRUE(screen.interfaceLayer->isDisposed());
    EXPECT_EQ(strip->parent(), nullptr);
}

// A map given up before its pictures arrived builds nothing and keeps no group loaded, so
// the next map loads its own and is swapped in as usual.
TEST(MapBuild, MapDisposedWhileLoadingLeavesNoGroupBehind) {
    MapWorld& world = MapWorld::get();
    world.fsm->forwardTo.reset();
    auto early = std::make_shared<MapScreen>();
    early->dispose();
    for (int i = 0; i < 30; ++i) world.frame();
    EXPECT_EQ(early->numChildren(), 0);
    EXPECT_EQ(KLG::assetMan()->getTexture(MapAssetGroup::BG), nullptr);
    MapRig rig(openedThrough(0, 0));
    EXPECT_EQ(rig.onloadedCount(), 1);
}

TEST(MapBuild, IslandsStandSideBySideWithTheirBottomsInLine) {
    MapRig rig(openedThrough(5, 9));
    MapScreen& screen = rig.screen();
    ASSERT_EQ(screen.landHolder->numChildren(), 6);
    const double firstBottom = rig.island(0).y() + rig.island(0).height();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rig.island(i).x(), i * 1136.0) << i;
        EXPECT_DOUBLE_EQ(rig.island(i).y() + rig.island(i).height(), firstBottom) << i;
        EXPECT_EQ(rig.island(i).data.name, MapWorld::get().mapProxy().data().gameMapLevelData[i].name);
    }
    EXPECT_EQ(rig.island(0).y(), 0);
    // The island shown is centred on the design area, measured by the last island.
    const double lastWidth = rig.island(5).width();
    EXPECT_EQ(screen.naviBaseX, int(std::floor((1136 - lastWidth) / 2)));
    EXPECT_EQ(screen.landHolder->x(), screen.naviBaseX);
    EXPECT_EQ(screen.lastX, screen.naviBaseX);
    EXPECT_DOUBLE_EQ(screen.landHolder->y(), 768 - screen.landHolder->height() - 20);
    EXPECT_EQ(screen.currentLandAt, 0);
}

TEST(MapBuild, PartButtonsStandAtTheirStoryMapPlaces) {
    MapRig rig(openedThrough(5, 9));
    const auto& levels = MapWorld::get().mapProxy().data().gameMapLevelData;
    for (int c = 0; c < 6; ++c) {
        ASSERT_EQ(rig.island(c).partButtons().size(), levels[c].parts.size()) << c;
        for (std::size_t p = 0; p < levels[c].parts.size(); ++p) {
            const PartButtonTM& button = rig.button(c, int(p));
            EXPECT_EQ(button.x(), levels[c].parts[p].x) << levels[c].parts[p].name;
            EXPECT_EQ(button.y(), levels[c].parts[p].y) << levels[c].parts[p].name;
            EXPECT_EQ(button.parent(), &rig.island(c));
        }
    }
    // Samples of the story map itself: A1 at (29, 241), F10 at (850, 107).
    EXPECT_EQ(rig.button(0, 0).x(), 29);
    EXPECT_EQ(rig.button(0, 0).y(), 241);
    EXPECT_EQ(rig.button(5, 9).x(), 850);
    EXPECT_EQ(rig.button(5, 9).y(), 107);
}

TEST(MapBuild, InterfaceLayerHoldsTheQuitButtonAndThePanelInPixels) {
    MapRig rig(openedThrough(0, 0), 1280, 720);
    const MapInterfaceLayer& layer = *rig.screen().interfaceLayer;
    const auto& quit = layer.quitButton();
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->name(), "quit");
    EXPECT_DOUBLE_EQ(quit->x(), 1280 - (quit->width() + 20));
    EXPECT_EQ(quit->y(), 20);
    EXPECT_EQ(layer.propPanel->x(), 20);
    EXPECT_EQ(layer.propPanel->y(), 20);
    // Only the base layer is fitted to the screen.
    EXPECT_EQ(layer.scaleX(), 1);
    EXPECT_NEAR(rig.screen().baseLayer->scaleX(), 1280.0 / 1136, 1e-9);
}

// Whatever the screen's shape, every part button of the island shown is on screen, so
// every part of the story can be reached.
TEST(MapBuild, EveryButtonOfTheIslandShownIsOnScreen) {
    const std::pair<double, double> screens[] = {{1136, 768}, {1280, 720}, {2340, 1080}, {800, 480}, {1024, 768}};
    for (auto [w, h] : screens) {
        MapRig rig(openedThrough(5, 9), w, h);
        MapScreen& screen = rig.screen();
        const display::Rectangle visible = screen.baseLayer->displayArea;
        for (int c = 0; c < 6; ++c) {
            const double stripX = screen.naviBaseX - rig.island(c).x();
            for (const auto& button : rig.island(c).partButtons()) {
                display::Rectangle box = button->getBounds(screen.landHolder);
                box.x += stripX;
                box.y += screen.landHolder->y();
                EXPECT_TRUE(visible.containsRect(box))
                    << w << "x" << h << " chapter " << c << " button at " << button->x() << "," << button->y();
            }
        }
    }
}

// After a first run only part A1 is open, and chapters B to F are not.
TEST(MapBuild, FirstRunShowsOnlyPartA1Open) {
    MapRig rig(openedThrough(0, 0));
    const MapLevelIslandTM& a = rig.island(0);
    EXPECT_TRUE(a.isPlayed);
    EXPECT_EQ(a.background()->filter(), nullptr);
    const PartButtonTM& a1 = rig.button(0, 0);
    EXPECT_TRUE(a1.enabled());
    EXPECT_EQ(a1.alpha(), 1);
    EXPECT_TRUE(a1.caption->visible());
    EXPECT_EQ(a1.caption->text(), "1");
    EXPECT_EQ(a1.scoreLabel()->text(), "0");
    EXPECT_FALSE(a1.lockIcon()->visible());
    for (int p = 1; p < 7; ++p) {
        const PartButtonTM& locked = rig.button(0, p);
        EXPECT_FALSE(locked.enabled()) << p;
        EXPECT_DOUBLE_EQ(locked.alpha(), 0.4) << p;
        EXPECT_TRUE(locked.lockIcon()->visible()) << p;
        EXPECT_FALSE(locked.caption->visible()) << p;
        EXPECT_EQ(locked.scoreLabel()->text(), "") << p;
    }
    const std::pair<double, double> lockAt[] = {{40, 180}, {40, 220}, {38, 175}, {38, 200}, {38, 130}};
    for (int c = 1; c < 6; ++c) {
        const MapLevelIslandTM& island = rig.island(c);
        EXPECT_FALSE(island.isPlayed) << c;
        EXPECT_TRUE(island.partButtons().empty()) << c;
        ASSERT_NE(island.background()->filter(), nullptr) << c;
        EXPECT_NEAR(island.background()->filter()->saturation(), 0.1, 1e-12) << c;
        ASSERT_EQ(island.numChildren(), 2) << c;  // the picture, then the lock
        auto lock = island.getChildAt(1);
        EXPECT_EQ(lock->x(), lockAt[c - 1].first) << c;
        EXPECT_EQ(lock->y(), lockAt[c - 1].second) << c;
    }
}

TEST(MapBuild, ButtonsShowTheirRecordsScoresAndLocks) {
    Progress progress = openedThrough(2, 0);  // after finishing B9: C1 is open
    progress[0][2] = {"lcked", 345};
    MapRig rig(progress);
    // A locked record still shows its best score.
    EXPECT_FALSE(rig.button(0, 2).enabled());
    EXPECT_TRUE(rig.button(0, 2).lockIcon()->visible());
    EXPECT_FALSE(rig.button(0, 2).caption->visible());
    EXPECT_EQ(rig.button(0, 2).scoreLabel()->text(), "345");
    // Completed parts show their number and best score.
    EXPECT_TRUE(rig.button(1, 8).enabled());
    EXPECT_EQ(rig.button(1, 8).caption->text(), "9");
    EXPECT_EQ(rig.button(1, 8).scoreLabel()->text(), "900");
    // Island C carries its buttons with C1 open.
    EXPECT_TRUE(rig.island(2).isPlayed);
    EXPECT_EQ(rig.island(2).background()->filter(), nullptr);
    EXPECT_TRUE(rig.button(2, 0).enabled());
    EXPECT_EQ(rig.button(2, 0).caption->text(), "1");
    EXPECT_FALSE(rig.button(2, 1).enabled());
    EXPECT_FALSE(rig.island(3).isPlayed);
}

// A tree without the first chapter gets its first part back from the map.
TEST(MapBuild, FirstChapterIsAlwaysOpen) {
    MapRig rig(Progress{});
    const auto& tree = MapWorld::get().mapProxy().data().visitedMapData.userMapLevelData;
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0]->name, "levelA");
    ASSERT_EQ(tree[0]->parts.size(), 1u);
    EXPECT_EQ(*tree[0]->parts[0], (UserLevelPartDataVO{"partA1", "", 0}));
    EXPECT_EQ(rig.island(0).userData, tree[0]);
    EXPECT_TRUE(rig.button(0, 0).enabled());
    EXPECT_EQ(rig.button(0, 0).scoreLabel()->text(), "0");
}

TEST(MapBuild, PanelNamesTheChapterOfAnOpenedIslandOnly) {
    MapRig rig(openedThrough(0, 3));
    const MapInterfaceLayer& layer = *rig.screen().interfaceLayer;
    EXPECT_EQ(layer.propPanel->title->text(), "tadpole");
    EXPECT_TRUE(layer.propPanel->visible());
    rig.swipe(-300);
    ASSERT_EQ(rig.screen().currentLandAt, 1);
    EXPECT_FALSE(layer.propPanel->visible());
    EXPECT_EQ(layer.currentLevel.name, "levelB");
    // An unopened chapter is shown with an empty record bearing its name, never stored.
    ASSERT_TRUE(layer.currentLevelUserData);
    EXPECT_EQ(layer.currentLevelUserData->name, "levelB");
    EXPECT_TRUE(layer.currentLevelUserData->parts.empty());
    EXPECT_EQ(MapWorld::get().mapProxy().data().visitedMapData.userMapLevelData.size(), 1u);
    rig.swipe(300);
    EXPECT_TRUE(layer.propPanel->visible());
    rig.screen().selectPart(2);
    EXPECT_EQ(layer.propPanel->title->text(), "tadpole / 3");
}

}  // namespace
}  // namespace maptest
