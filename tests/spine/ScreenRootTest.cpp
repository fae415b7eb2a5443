// The screen root: registry, navigation between menu and play screens, the loading panel
// and the built-in fonts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "application/ApplicationRoot.hpp"
#include "core/controller/GFiniteStateMachine.hpp"
#include "core/display/BaseApplicationScreen.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "segment/GSegment.hpp"
#include "sys/Config.hpp"
#include "tests/managers/LogCapture.hpp"
#include "tests/spine/StandIns.hpp"

namespace spinetest {
namespace {

// Takes the state engine's place behind GSegment::FSM. It keeps the state names in the order they
// were sent and drops the parameter, so no transition runs and a test can compare the whole
// sequence.
class RecordingMachine : public GFiniteStateMachine {
public:
    void setState(const std::string& state, const std::any&) override { states.push_back(state); }
    std::vector<std::string> states;
};

// A menu whose loading the test controls: nothing is announced until ready() is called, so the
// time between being shown and being swapped in can be held open and inspected.
class Menu : public BaseApplicationScreen {
public:
    std::string_view className() const override { return "Menu"; }
    void ready() { dispatchEventWith(ONLOADED); }
};

// Sends no ONLOADED of its own, yet the tests expect it to be current as soon as navigateScreen
// returns. Both layers are null because only the swap matters here.
class PlayScreen : public display::Sprite, public IArcadeGameScreen {
public:
    std::shared_ptr<GameLayer> getLevelLayer() const override { return nullptr; }
    std::shared_ptr<IPlayMenuArcadeGame> getInterfaceLayer() const override { return nullptr; }
};

class ScreenRoot : public ::testing::Test {
protected:
    ScreenRoot() {
        // The size is set before the root is built; the loading panel test measures its layout
        // against these 1280 by 720.
        Config::screenWidth = 1280;
        Config::screenHeight = 720;
        // The machine is in place before the root is constructed, so a state sent from then on is
        // recorded. The member initialisers have already run here, which is why machine and stage
        // can be used.
        GSegment::FSM = machine;
        root = std::make_shared<ApplicationRoot>();
        stage->addChild(root);
    }
    ~ScreenRoot() override {
        // The root is taken off the stage and disposed while the machine is still registered. The
        // static FSM outlives the fixture, so it is cleared by hand afterwards.
        root->removeFromParent(true);
        GSegment::FSM.reset();
    }

    // Declared first, so the capture exists before the root is built in the constructor body and
    // is destroyed after the other members.
    managertest::LogCapture log;
    std::shared_ptr<RecordingMachine> machine = std::make_shared<RecordingMachine>();
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(1280, 720);
    std::shared_ptr<ApplicationRoot> root;
};

TEST_F(ScreenRoot, AMenuScreenWaitsForItsOnloadedWhileAPlayScreenReplacesAtOnce) {
    auto menu = std::make_shared<Menu>();
    root->addScreen("mainmenu", menu);
    root->navigateScreen("mainmenu");
    EXPECT_TRUE(log.has("::[ApplicationRoot]- there wasn't already "));  // nothing to leave yet
    // The name changes at once and the menu is already a child, but currentScreen() stays null
    // until the menu announces itself. Code that needs the shown screen must not rely on the name
    // alone.
    EXPECT_EQ(root->currentScreen(), nullptr);
    EXPECT_EQ(root->currentScreenName(), "mainmenu");
    EXPECT_TRUE(root->contains(menu));
    menu->ready();
    EXPECT_EQ(root->currentScreen(), menu);
    // Exact comparison: these two states, in this order and nothing else, have been sent once the
    // first menu is in.
    EXPECT_EQ(machine->states, (std::vector<std::string>{"removecgma", "rCentSonds"}));

    auto play = std::make_shared<PlayScreen>();
    root->addScreen("arcadegame", play);
    root->navigateScreen("arcadegame");
    EXPECT_EQ(root->currentScreen(), play);
    EXPECT_TRUE(menu->isDisposed());
    EXPECT_FALSE(root->hasScreen("mainmenu"));  // the screen left is unregistered

    auto next = std::make_shared<Menu>();
    root->addScreen("map", next);
    root->navigateScreen("map");
    EXPECT_EQ(root->currentScreen(), play);  // stays under the new screen until it is ready
    EXPECT_FALSE(play->isDisposed());
    next->ready();
    EXPECT_TRUE(play->isDisposed());
    EXPECT_EQ(root->currentScreen(), next);
    EXPECT_TRUE(log.has("::[ApplicationRoot]- screen opened[object Sprite]"));
}

TEST_F(ScreenRoot, AMenuScreenSupersededBeforeItIsReadyIsDisposed) {
    auto first = std::make_shared<Menu>();
    auto second = std::make_shared<Menu>();
    root->addScreen("first", first);
    root->addScreen("second", second);
    root->navigateScreen("first");
    // The first menu is still pending here, so this replaces a screen that never became current.
    root->navigateScreen("second", true);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_FALSE(root->contains(first));
    // A late announcement from the dropped menu must not bring it back: the current screen stays
    // null until the second one reports.
    first->ready();
    EXPECT_EQ(root->currentScreen(), nullptr);
    second->ready();
    EXPECT_EQ(root->currentScreen(), second);
}

TEST_F(ScreenRoot, AMenuScreenThatWasReadyBeforeItWasShownIsSwappedInAtOnce) {
    auto shown = std::make_shared<Menu>();
    root->openScreen("mainmenu", shown);
    auto early = std::make_shared<Menu>();
    early->ready();  // its group was loaded already: it announced inside its construction
    // The event went out before the root knew this screen, so no listener of the root can have
    // heard it. The swap has to rest on something the screen remembers.
    root->addScreen("map", early);
    root->navigateScreen("map");
    EXPECT_EQ(root->currentScreen(), early);
    EXPECT_EQ(root->pendingScreen(), nullptr);
    EXPECT_TRUE(shown->isDisposed());
}

TEST_F(ScreenRoot, RestartReplacesAPlayScreenAndKeepsTheRegistry) {
    auto menu = std::make_shared<Menu>();
    root->addScreen("mainmenu", menu);
    auto play = std::make_shared<PlayScreen>();
    root->openScreen("mainmenu", menu);
    root->addScreen("G00", play);
    root->navigateScreen("G00");
    auto again = std::make_shared<PlayScreen>();
    // A name already in the registry is refused by addScreen, so the old entry goes first. The old
    // play screen is still the one shown at this point.
    root->removeScreen("G00");
    root->addScreen("G00", again);
    root->navigateScreen("G00", true);
    EXPECT_EQ(root->currentScreen(), again);
    EXPECT_TRUE(play->isDisposed());
    // Leaving a screen unregisters it, but here the old and the new screen share the name "G00".
    // The entry that survives must be the new one.
    EXPECT_TRUE(root->hasScreen("G00"));
    EXPECT_TRUE(log.has("::[ApplicationRoot]- screen : [object Sprite]"));
    EXPECT_TRUE(log.has("::[ApplicationRoot]- listing screens "));
    EXPECT_TRUE(log.has("::[ApplicationRoot]- ----------------"));
}

TEST_F(ScreenRoot, RegistryMisuseWritesALineAndChangesNothing) {
    auto menu = std::make_shared<Menu>();
    root->addScreen("mainmenu", menu);
    // A second registration under a taken name is refused with a log line, even when it comes as a
    // factory instead of a finished screen.
    root->addScreen("mainmenu", KLApplicationRoot::ScreenFactory([] { return std::make_shared<Menu>(); }));
    EXPECT_TRUE(log.has("::[ApplicationRoot]- it has been already registered (mainmenu)"));
    root->removeScreen("nothing");
    EXPECT_TRUE(log.has("::[ApplicationRoot]- there wasn't already nothing"));
    root->navigateScreen("nothing");
    EXPECT_EQ(root->currentScreenName(), "");

    root->addScreen("broken", KLApplicationRoot::ScreenFactory([] { return nullptr; }));
    // Registering the factory went through without an exception; the null result only surfaces
    // when navigation asks for the screen. The checks below show that the registry and the current
    // name survive the throw.
    EXPECT_THROW(root->navigateScreen("broken"), std::logic_error);
    EXPECT_TRUE(root->hasScreen("mainmenu"));
    EXPECT_EQ(root->currentScreenName(), "");
    root->navigateScreen("mainmenu");
    EXPECT_EQ(root->pendingScreen(), menu);  // the first entry was kept
}

TEST_F(ScreenRoot, TheLoadingPanelCoversEverythingAndCanBeHiddenTwice) {
    auto menu = std::make_shared<Menu>();
    root->openScreen("mainmenu", menu);
    root->showLoader();
    root->showLoader();
    // The menu and one panel: the second showLoader adds no further child. Index 1 puts the panel
    // above the menu.
    EXPECT_EQ(root->numChildren(), 2);
    EXPECT_EQ(root->getChildAt(1), root->loadingPanel);
    root->hideLoader();
    root->hideLoader();
    EXPECT_FALSE(root->loaderShown());

    // Backdrop over the whole screen; caption 50 px from the right and 30 from the bottom.
    auto backdrop = root->loadingPanel->getChildAt(0);
    auto caption = root->loadingPanel->getChildAt(1);
    EXPECT_DOUBLE_EQ(backdrop->width(), 1280);
    EXPECT_DOUBLE_EQ(backdrop->height(), 720);
    // The caption's right edge lies at 1280 - 50 = 1230 and its bottom edge at 720 - 30 = 690,
    // whatever the size of the picture.
    EXPECT_DOUBLE_EQ(caption->x() + caption->width() + 50, 1280);
    EXPECT_DOUBLE_EQ(caption->y() + caption->height() + 30, 720);
    EXPECT_GT(caption->width(), 1);  // the built-in caption picture, not a blank
}

TEST_F(ScreenRoot, TheBuiltInFontsAreRegisteredByFaceName) {
    for (const char* face : {"TR Dawn Castle", "GoalFont"}) {
        auto font = display::TextField::getBitmapFont(face);
        ASSERT_NE(font, nullptr) << face;
        EXPECT_NE(font->getChar('7'), nullptr) << face;
    }
    EXPECT_NE(display::TextField::getBitmapFont("TR Dawn Castle")->getChar('-'), nullptr);
    // Each test builds its own root, so instance() must give this one and not a root from an
    // earlier test.
    EXPECT_EQ(ApplicationRoot::instance(), root.get());
}

}  // namespace
}  // namespace spinetest
