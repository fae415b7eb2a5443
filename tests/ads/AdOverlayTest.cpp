/*
 * Checks the advert overlay from the player's side: which points it claims, and what a touch or
 * BACK does to the advert. OverlayRig puts the overlay on a stage and counts presented events. Hit
 * tests stand for the question of whose touch it is, while tap sends a real press and release
 * through the stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ads/AdNetwork.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

using ads::AdEvent;
using ads::AdNetwork;
using display::Point;
using display::TouchPhase;

namespace {

// The overlay as the runner uses it: on a stage of its own above the game, asked first
// whether a touch is the advert's.
struct OverlayRig {
    // The delay of 2 matches the two updates in receiveAndShow; change them together.
    OverlayRig() : ads(2, [](const std::string&) {}) {
        ads.setScreenSize(1280, 640);
        stage->addChild(ads.overlay());
        ads.addListener(AdEvent::FullscreenPresented, [this] { ++presented; });
    }
    // Only asks whether the overlay claims the point; no touch is delivered.
    bool takes(double x, double y) { return ads.overlay()->hitTest({x, y}) != nullptr; }
    // Both phases carry touch id 1, so they form one gesture.
    void tap(double x, double y) {
        stage->processTouch(1, TouchPhase::Began, x, y);
        stage->processTouch(1, TouchPhase::Ended, x, y);
    }
    void receiveAndShow() {
        ads.requestFullscreen();
        ads.update();
        ads.update();
        ads.showFullscreen();
    }

    // The stage outlives the network, as the runner's does.
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(1280, 640);
    AdNetwork ads;
    int presented = 0;
};

TEST(AdOverlay, BannerStripTakesOnlyTheTouchesOnIt) {
    OverlayRig rig;
    EXPECT_FALSE(rig.takes(640, 10)) << "nothing shown, every touch is the game's";
    rig.ads.showBanner(AdNetwork::kTopCenter);
    // The strip covers x 480 to 800 and y 0 to 50, so (640, 10) is on it and (640, 100) below it.
    EXPECT_TRUE(rig.takes(640, 10));
    EXPECT_FALSE(rig.takes(640, 100));
    rig.ads.showBanner(AdNetwork::kBottomRight);
    // The strip has moved rather than been doubled: its old place is free, and it now spans x 960
    // to 1280 and y 590 to 640.
    EXPECT_FALSE(rig.takes(640, 10));
    EXPECT_TRUE(rig.takes(1270, 630));
    EXPECT_FALSE(rig.takes(10, 630));
    rig.ads.hideBanner();
    EXPECT_FALSE(rig.takes(1270, 630));
}

TEST(AdOverlay, BannerIsLabelledAsAnAdvert) {
    OverlayRig rig;
    rig.ads.showBanner(AdNetwork::kBottomLeft);
    // Asserted, not expected, because getChildAt(0) below needs the child to be there.
    ASSERT_EQ(rig.ads.overlay()->numChildren(), 1);
    auto banner = std::dynamic_pointer_cast<display::DisplayObjectContainer>(rig.ads.overlay()->getChildAt(0));
    ASSERT_NE(banner, nullptr);
    bool labelled = false;
    for (int i = 0; i < banner->numChildren(); ++i)
        if (auto text = std::dynamic_pointer_cast<display::TextField>(banner->getChildAt(i)))
            labelled = text->text().find("Advert") != std::string::npos;
    EXPECT_TRUE(labelled);
    EXPECT_DOUBLE_EQ(banner->x(), 0);
    // The strip's top is the screen height less its own: 640 - 50 = 590.
    EXPECT_DOUBLE_EQ(banner->y(), 590);
}

TEST(AdOverlay, TapClosesTheFullscreenAdvertThenPresented) {
    OverlayRig rig;
    rig.receiveAndShow();
    ASSERT_TRUE(rig.ads.fullscreenShown());
    EXPECT_TRUE(rig.takes(10, 10));
    EXPECT_TRUE(rig.takes(1270, 630)) << "covers the whole screen";
    // Press and release are sent separately here, so the count can be read between them.
    rig.stage->processTouch(1, TouchPhase::Began, 300, 300);
    EXPECT_EQ(rig.presented, 0) << "closed on release, not on press";
    rig.stage->processTouch(1, TouchPhase::Ended, 300, 300);
    EXPECT_EQ(rig.presented, 1);
    EXPECT_FALSE(rig.ads.fullscreenShown());
    EXPECT_FALSE(rig.takes(300, 300));
    // With the advert gone, a second tap at the same point must not count as another close.
    rig.tap(300, 300);
    EXPECT_EQ(rig.presented, 1);
}

TEST(AdOverlay, BackClosesTheFullscreenAdvertAndTheBannerStays) {
    OverlayRig rig;
    rig.ads.showBanner(AdNetwork::kTopCenter);
    rig.receiveAndShow();
    EXPECT_TRUE(rig.ads.handleBack());
    EXPECT_EQ(rig.presented, 1);
    EXPECT_TRUE(rig.takes(640, 10)) << "the banner is still where it was put";
    // The middle of the screen is free again, which shows that the fullscreen advert, and not just
    // its flag, is gone.
    EXPECT_FALSE(rig.takes(640, 300));
}

TEST(AdOverlay, NetworkGoneLeavesAnEmptyOverlay) {
    std::shared_ptr<ads::AdOverlay> overlay;
    {
        AdNetwork ads(1, [](const std::string&) {});
        // Gives the overlay a child, so the empty count below proves a removal.
        ads.showBanner(AdNetwork::kTopCenter);
        overlay = ads.overlay();
    }
    EXPECT_EQ(overlay->numChildren(), 0);
    // The overlay outlives its network here, so a refresh must work without one and add nothing
    // back.
    overlay->refresh();
    EXPECT_EQ(overlay->numChildren(), 0);
}

}  // namespace
