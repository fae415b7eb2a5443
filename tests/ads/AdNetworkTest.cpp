/*
 * Steps an AdNetwork by hand with update() and checks its events and state. The constructor's
 * number is the count of updates between a request and its advert, so the fullscreen tests can
 * name the exact update on which an event is due. The banner tests check where the strip is placed
 * and what moves or hides it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdNetwork.hpp"

using ads::AdEvent;
using ads::AdNetwork;
using ads::BannerRect;

namespace {

// Keeps events in order of arrival, so a test can check their sequence as well as their number.
// The listeners capture this, so the recorder must not be moved.
struct Recorder {
    explicit Recorder(AdNetwork& ads) {
        ads.addListener(AdEvent::FullscreenReceived, [this] { events.push_back("received"); });
        ads.addListener(AdEvent::FullscreenPresented, [this] { events.push_back("presented"); });
    }
    std::vector<std::string> events;
};

// request -> received (after its frames) -> show -> close -> presented, closed by BACK.
TEST(AdNetworkFullscreen, ReceivedAfterItsFramesThenPresentedWhenClosed) {
    std::vector<std::string> log;
    AdNetwork ads(5, [&](const std::string& line) { log.push_back(line); });
    Recorder rec(ads);
    ads.requestFullscreen();
    // Runs updates 1 to 4 of 5, so that the single update further down must be the one that
    // delivers.
    for (int f = 1; f < 5; ++f) ads.update();
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(ads.fullscreenReady());
    ads.update();
    EXPECT_EQ(rec.events, std::vector<std::string>{"received"});
    EXPECT_TRUE(ads.fullscreenReady());

    EXPECT_FALSE(ads.handleBack()) << "BACK is the game's while nothing is shown";
    ads.showFullscreen();
    EXPECT_TRUE(ads.fullscreenShown());
    // Showing uses up the received advert, so another show would need a new request.
    EXPECT_FALSE(ads.fullscreenReady());
    ads.update();
    EXPECT_EQ(rec.events.size(), 1u) << "nothing is presented before the player closes it";
    EXPECT_TRUE(ads.handleBack());
    EXPECT_FALSE(ads.fullscreenShown());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"received", "presented"}));
    EXPECT_FALSE(ads.handleBack());
    EXPECT_EQ(log.size(), 4u) << "one debug line for each call";
}

TEST(AdNetworkFullscreen, ShowWithoutAReceivedAdvertShowsNothing) {
    AdNetwork ads(3, [](const std::string&) {});
    Recorder rec(ads);
    ads.showFullscreen();
    EXPECT_FALSE(ads.fullscreenShown());
    // Closing with nothing shown must not raise the presented event either.
    ads.closeFullscreen();
    EXPECT_TRUE(rec.events.empty());
}

TEST(AdNetworkFullscreen, EveryRequestIsReceivedInTurn) {
    AdNetwork ads(3, [](const std::string&) {});
    Recorder rec(ads);
    ads.requestFullscreen();
    ads.update();
    // Made one update after the first request, so with a delay of 3 the two are due on updates 3
    // and 4. A single shared countdown would lose one of them.
    ads.requestFullscreen();
    for (int f = 0; f < 2; ++f) ads.update();
    EXPECT_EQ(rec.events.size(), 1u);
    ads.update();
    EXPECT_EQ(rec.events.size(), 2u);
    // Ten further updates show that no request is delivered twice.
    for (int f = 0; f < 10; ++f) ads.update();
    EXPECT_EQ(rec.events.size(), 2u);
}

TEST(AdNetworkFullscreen, RemovedListenerHearsNothing) {
    AdNetwork ads(1, [](const std::string&) {});
    int heard = 0;
    int id = ads.addListener(AdEvent::FullscreenReceived, [&] { ++heard; });
    ads.requestFullscreen();
    // Removed while the request is under way: the next update would otherwise have called the
    // listener.
    ads.removeListener(id);
    ads.update();
    EXPECT_EQ(heard, 0);
}

TEST(AdNetworkBanner, PositionCodesPlaceTheStrip) {
    AdNetwork ads(1, [](const std::string&) {});
    ads.setScreenSize(1280, 640);  // the standard banner at its own size
    struct Case {
        int code;
        // With a 320 x 50 strip on a 1280 x 640 screen, the centred x is (1280 - 320) / 2 = 480,
        // the right-hand x is 960 and the bottom y is 590.
        BannerRect rect;
    } cases[] = {{2, {480, 0, 320, 50}}, {7, {0, 590, 320, 50}}, {9, {960, 590, 320, 50}}};
    for (auto c : cases) {
        ads.showBanner(c.code);
        EXPECT_TRUE(ads.bannerShown());
        EXPECT_EQ(ads.bannerPosition(), c.code);
        auto r = ads.bannerRect();
        EXPECT_EQ(r, c.rect) << c.code << ": " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
}

TEST(AdNetworkBanner, StaysWhereItWasPutUntilTheNextShowOrHide) {
    AdNetwork ads(1, [](const std::string&) {});
    EXPECT_FALSE(ads.bannerShown());
    ads.showBanner(9);
    // Updates alone must neither hide nor move the strip.
    for (int f = 0; f < 100; ++f) ads.update();
    EXPECT_TRUE(ads.bannerShown());
    EXPECT_EQ(ads.bannerPosition(), 9);
    ads.showBanner(5);  // not a position: nothing changes
    EXPECT_TRUE(ads.bannerShown());
    EXPECT_EQ(ads.bannerPosition(), 9);
    ads.hideBanner();
    EXPECT_FALSE(ads.bannerShown());
    // The same rule from the hidden state: a code that is no position does not bring the strip up.
    ads.showBanner(0);
    EXPECT_FALSE(ads.bannerShown());
    ads.showBanner(2);
    EXPECT_TRUE(ads.bannerShown());
    EXPECT_EQ(ads.bannerPosition(), 2);
}

TEST(AdNetworkBanner, UnitIdentifiersAreKept) {
    AdNetwork ads(1, [](const std::string&) {});
    // Two different strings, so a setter writing to the other's field would be noticed.
    ads.setBannerUnit("unit-b");
    ads.setFullscreenUnit("unit-f");
    EXPECT_EQ(ads.bannerUnit(), "unit-b");
    EXPECT_EQ(ads.fullscreenUnit(), "unit-f");
}

}  // namespace
