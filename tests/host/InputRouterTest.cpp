#include "platform/host/InputRouter.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/host/Host.hpp"

namespace {

using display::TouchPhase;

// The advert overlay sits above the game: what lands on a placeholder is the advert's.
class InputRouterTest : public ::testing::Test {
protected:
    host::FrameClock clock{60};
    std::ostringstream log;
    host::Host app{clock, {.storageDirectory = "/tmp", .headless = true}, log};
    std::shared_ptr<display::Stage> game = std::make_shared<display::Stage>(1136, 768);
    std::shared_ptr<display::Stage> overlay = std::make_shared<display::Stage>(1136, 768);
    ads::AdNetwork network{1};  // goes before the stage its overlay is drawn on, as in the runner
    host::InputRouter router{app, network, *game, *overlay};
    std::vector<std::string> gameHeard;

    void SetUp() override {
        overlay->addChild(network.overlay());
        game->addEventListener(display::TouchEvent::kType, [this](display::Event& e) {
            for (const auto& touch : static_cast<display::TouchEvent&>(e).touches()) {
                gameHeard.push_back(std::string(display::toString(touch.phase)));
            }
        });
    }

    void showFullscreenAdvert() {
        network.requestFullscreen();
        network.update();
        network.showFullscreen();
        ASSERT_TRUE(network.fullscreenShown());
    }

    void tap(double x, double y) {
        router.touch(0, TouchPhase::Began, x, y);
        router.touch(0, TouchPhase::Ended, x, y);
    }
};

TEST_F(InputRouterTest, ShownAdvertTakesTheTapThenTheGameGetsTouchesAgain) {
    showFullscreenAdvert();
    tap(500, 300);
    EXPECT_TRUE(gameHeard.empty());
    EXPECT_FALSE(network.fullscreenShown());  // the tap closed it
    tap(500, 300);
    EXPECT_EQ(gameHeard, (std::vector<std::string>{"began", "ended"}));
}

// A press that began on the game ends on the game, even if an advert opened meanwhile.
TEST_F(InputRouterTest, TouchStaysWithWhereItBegan) {
    router.touch(1, TouchPhase::Began, 100, 100);
    showFullscreenAdvert();
    router.touch(1, TouchPhase::Moved, 110, 100);
    router.touch(1, TouchPhase::Ended, 120, 100);
    EXPECT_EQ(gameHeard, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_TRUE(network.fullscreenShown());
}

// A pointer whose release was lost begins again on the advert: the game hears its press
// end first (where it was), and nothing of the new press.
TEST_F(InputRouterTest, APressBegunAgainOnTheAdvertEndsOnTheGame) {
    router.touch(1, TouchPhase::Began, 100, 100);
    router.touch(1, TouchPhase::Moved, 110, 100);
    showFullscreenAdvert();
    router.touch(1, TouchPhase::Began, 500, 300);
    EXPECT_EQ(gameHeard, (std::vector<std::string>{"began", "moved", "ended"}));
    router.touch(1, TouchPhase::Ended, 500, 300);
    EXPECT_EQ(gameHeard.size(), 3u);
    EXPECT_FALSE(network.fullscreenShown());  // the advert took that tap
}

TEST_F(InputRouterTest, ShownAdvertTakesBackBeforeTheGame) {
    int gameBacks = 0;
    app.addKeyDownListener([&](host::KeyboardEvent&) { ++gameBacks; });
    showFullscreenAdvert();
    router.back();
    EXPECT_EQ(gameBacks, 0);
    EXPECT_FALSE(network.fullscreenShown());
    EXPECT_FALSE(app.quitRequested());
    router.back();
    EXPECT_EQ(gameBacks, 1);
    EXPECT_TRUE(app.quitRequested());  // nobody prevented it: the default leaves the game
}

}  // namespace
