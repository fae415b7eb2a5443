// The entry object and the start-up on a headless platform.
#include <gtest/gtest.h>

#include <algorithm>

#include "KLG.hpp"
#include "Main.hpp"
#include "application/ApplicationRoot.hpp"
#include "data/account/AccountProxy.hpp"
#include "platform/display/TextField.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/managers/LogCapture.hpp"
#include "tests/spine/PlatformRig.hpp"
#include "tests/spine/SpineRig.hpp"

namespace spinetest {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(QB_BUILD_DIR) / "assets";

// Holds what outlasts a single start: the log, the storage folder and the entry object. The
// platform rig is built in each test, because its size, assets and seed vary.
class StartUp : public ::testing::Test {
protected:
    StartUp() {
        resetFacade();
        journal().clear();
    }
    ~StartUp() override {
        // A test may have shut down and released the game itself, which leaves the pointer null
        // here.
        if (game) game->shutdown();
        game.reset();
        resetFacade();
    }
    // Constructing Main already runs the first part of the start-up; the object joins the overlay
    // only afterwards. Frames are needed for the rest.
    void start(PlatformRig& rig) {
        game = std::make_shared<Main>(*rig.platform, testClasses());
        rig.overlay->addChild(game);
    }
    // Position of the first line equal to the whole text, or -1 when there is none.
    std::ptrdiff_t lineIndex(const std::string& line) {
        auto it = std::find(log.lines.begin(), log.lines.end(), line);
        return it == log.lines.end() ? -1 : it - log.lines.begin();
    }

    managertest::LogCapture log;
    Storage storage;
    std::shared_ptr<Main> game;
};

TEST_F(StartUp, ServicesComeInOrderAndTheMainMenuOnlyAfterTheInterfaceAtlas) {
    PlatformRig rig(storage.path, kAssets);
    start(rig);
    // Everything up to the interface atlas runs inside the construction.
    EXPECT_EQ(GSegment::FSM, nullptr);
    EXPECT_TRUE(std::filesystem::exists(storage.path / AccountProxy::DATABASE_FILE));
    ASSERT_NE(ApplicationRoot::instance(), nullptr);
    EXPECT_TRUE(rig.stage->contains(ApplicationRoot::instance()));

    // The atlas completes through frames, and the state engine appears only after it; it was still
    // null right after the construction.
    rig.frames(3);
    ASSERT_NE(GSegment::FSM, nullptr);
    EXPECT_EQ(KLG::soundMan()->soundCacheData().soundInterface.count("sounds/interface/tab01.mp3"), 1u);
    const auto datas = lineIndex("-init datas");
    const auto assets = lineIndex("::[AssetProxy]- assests proxy oluştu");
    const auto account = lineIndex("-SQL conneted");
    const auto ready = lineIndex("::[Main]- application ready");
    // Only the first index needs a check against -1. Each later one must be greater than the one
    // before, so a missing line fails its comparison.
    ASSERT_GE(datas, 0);
    EXPECT_LT(datas, assets);
    EXPECT_LT(assets, account);
    EXPECT_LT(account, ready);

    // The main menu loads a picture before it announces itself, so more frames pass before it is
    // current.
    ASSERT_TRUE(SpineRig::waitFor(rig, [] { return ApplicationRoot::instance()->currentScreen() != nullptr; }));
    EXPECT_EQ(ApplicationRoot::instance()->currentScreenName(), MAIN_MENU);
    // The splash covers the screen until the main menu takes it away.
    ASSERT_NE(game->splashScreen(), nullptr);
    EXPECT_TRUE(game->contains(game->splashScreen()));
    game->removeSplash();
    // The second call must do nothing; afterwards the entry object has no children left.
    game->removeSplash();
    EXPECT_TRUE(game->splashRemoved());
    EXPECT_EQ(game->numChildren(), 0);
}

TEST_F(StartUp, TheSplashCoversTheScreenWhateverItsShape) {
    // A very wide, a very tall and a small screen next to the usual one, so that either side can
    // be the one that decides the scale.
    struct Case { int w, h; } cases[] = {{1136, 768}, {2400, 600}, {600, 2400}, {480, 320}};
    for (auto c : cases) {
        // Each pass is a complete new start, so registrations of the previous pass are cleared
        // first.
        resetFacade();
        PlatformRig rig(storage.path, kAssets, c.w, c.h);
        start(rig);
        const auto& splash = game->splashScreen();
        const double w = splash->width(), h = splash->height();
        EXPECT_GE(w + 1e-6, c.w) << c.w << "x" << c.h;
        EXPECT_GE(h + 1e-6, c.h) << c.w << "x" << c.h;
        // Covering needs both sides at least as large as the screen; this adds that one side fits
        // exactly, so the picture is no larger than necessary.
        EXPECT_TRUE(std::abs(w - c.w) < 1e-6 || std::abs(h - c.h) < 1e-6) << c.w << "x" << c.h;
        // The overhang is split evenly. A splash 800 wide on a screen 600 wide would start at (600
        // - 800) / 2 = -100.
        EXPECT_NEAR(splash->x(), (c.w - w) / 2, 1e-6);
        EXPECT_NEAR(splash->y(), (c.h - h) / 2, 1e-6);
        EXPECT_DOUBLE_EQ(splash->scaleX(), splash->scaleY());
        // The game is shut down and released inside the pass, while the rig it was built on still
        // exists.
        game->shutdown();
        game.reset();
    }
}

TEST_F(StartUp, DeactivationPausesSoundsAndActivationResumesThemOnAMenu) {
    PlatformRig rig(storage.path, kAssets);
    start(rig);
    const std::string ambience = chapterAmbience(0);
    KLG::soundMan()->addAmbianceSound(ambience);
    KLG::soundMan()->playAmbience(ambience, true);
    // Before the state engine exists the sounds pause all the same, and the pause is dropped.
    ASSERT_EQ(GSegment::FSM, nullptr);
    rig.host.setActive(false);
    // A paused sound stays in the list of playing sounds, so its flag can be read there.
    ASSERT_EQ(KLG::soundMan()->playingSounds().size(), 1u);
    EXPECT_TRUE(KLG::soundMan()->playingSounds().front()->paused);
    rig.host.setActive(true);
    ASSERT_TRUE(SpineRig::waitFor(rig, [] { return ApplicationRoot::instance()->currentScreen() != nullptr; }));
    EXPECT_EQ(ApplicationRoot::instance()->currentScreenName(), MAIN_MENU);

    KLG::soundMan()->addAmbianceSound(ambience);
    KLG::soundMan()->playAmbience(ambience, true);
    rig.frames(3);
    ASSERT_FALSE(KLG::soundMan()->playingSounds().empty());
    // Kept in a local so that the same sound is followed through both changes of activation,
    // whatever happens to the list.
    const auto item = KLG::soundMan()->playingSounds().front();

    rig.host.setActive(false);
    EXPECT_TRUE(item->paused);
    rig.host.setActive(true);
    EXPECT_FALSE(item->paused);

    // With a play screen current the game waits, paused, for the player.
    ApplicationRoot::instance()->currentGameScreen = std::make_shared<display::Sprite>();
    // Leaving and coming back with a play screen set: the sound that resumed on the menu must now
    // stay paused.
    rig.host.setActive(false);
    rig.host.setActive(true);
    EXPECT_TRUE(item->paused);
    // The field was filled by hand, so it is emptied by hand before the game is taken down.
    ApplicationRoot::instance()->currentGameScreen.reset();
}

TEST_F(StartUp, BackNeverLeavesTheGameFromAPlayScreen) {
    PlatformRig rig(storage.path, kAssets);
    start(rig);
    ASSERT_TRUE(SpineRig::waitFor(rig, [] { return ApplicationRoot::instance()->currentScreen() != nullptr; }));
    int heard = 0;
    rig.host.addKeyDownListener([&heard](host::KeyboardEvent&) { ++heard; });
    // A bare sprite is enough to count as a play screen here, so no part has to be opened.
    ApplicationRoot::instance()->currentGameScreen = std::make_shared<display::Sprite>();
    // Two things are checked for one key press: the host's quit is held back, and the event still
    // reaches other listeners.
    rig.host.keyDown(host::backKeyCode);
    EXPECT_FALSE(rig.host.quitRequested());
    EXPECT_EQ(heard, 1);  // the play menu still hears it
    ApplicationRoot::instance()->currentGameScreen.reset();
    rig.host.keyDown(host::backKeyCode);  // on the main menu the host's own action applies
    EXPECT_TRUE(rig.host.quitRequested());
}

TEST_F(StartUp, TheSeedOfTheRunSeedsTheGamesDraws) {
    PlatformRig rig(storage.path, kAssets, 1136, 768, 4242);
    start(rig);
    // The first draw after the start must equal the first draw after seeding with 4242 again. This
    // also fails if the start-up itself uses up a draw after seeding.
    const double first = RandomGenerator::next();
    RandomGenerator::seed(4242);
    EXPECT_EQ(RandomGenerator::next(), first);
}

TEST_F(StartUp, WithoutItsInterfaceAtlasTheGameSaysSoAndLeaves) {
    // An empty folder serves as the asset root, so the interface atlas cannot be found.
    Storage emptyAssets;
    PlatformRig rig(storage.path, emptyAssets.path);
    start(rig);
    rig.frames(3);
    EXPECT_TRUE(game->failed());
    EXPECT_EQ(GSegment::FSM, nullptr);
    EXPECT_TRUE(game->splashRemoved());
    // The splash is gone and the message is the only child. The assertion stops the test before
    // getChildAt(0) could be asked of an empty list.
    ASSERT_EQ(game->numChildren(), 1);
    auto message = std::dynamic_pointer_cast<display::TextField>(game->getChildAt(0));
    ASSERT_NE(message, nullptr);
    // The message has to name the file that could not be loaded.
    EXPECT_NE(message->text().find("uinxf1010b/uitools.atfsoli"), std::string::npos);
    // The game stays open at first so the message can be read. It leaves only after
    // FAILURE_SECONDS, counted here as 60 frames a second.
    EXPECT_FALSE(rig.host.quitRequested());
    rig.frames(Main::FAILURE_SECONDS * 60);
    EXPECT_TRUE(rig.host.quitRequested());
}

}  // namespace
}  // namespace spinetest
