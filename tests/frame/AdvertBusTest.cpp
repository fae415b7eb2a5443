/*
 * Tests the way from a pushed state name to the ad network and back. A test pushes a name, with or
 * without a payload, into ApiManager; AdmobProxy acts on the names it knows, and FakeAds writes
 * down the resulting call. In the other direction, fire() delivers an ad event to the listeners
 * the proxy added. ApiManager is one shared instance, so the fixture resets it around each test
 * and builds it on a new FakeAds.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "api/ApiNotificationList.hpp"
#include "api/admob/AdmobProxy.hpp"
#include "api/admob/AdsExtension.hpp"
#include "runtime/man/api/ApiManager.hpp"
#include "utils/Debugger.hpp"
#include "utils/Trace.hpp"

namespace {

// Records what the proxy asks of the ad network and lets a test deliver its events.
class FakeAds : public AdsExtension {
public:
    std::vector<std::string> calls;
    std::map<int, std::pair<Event, std::function<void()>>> listeners;
    int nextId = 1;

    void setBannerUnit(const std::string& unit) override { calls.push_back("bannerUnit " + unit); }
    void setFullscreenUnit(const std::string& unit) override { calls.push_back("fullscreenUnit " + unit); }
    void showBanner(int code) override { calls.push_back("showBanner " + std::to_string(code)); }
    void hideBanner() override { calls.push_back("hideBanner"); }
    void requestFullscreen() override { calls.push_back("requestFullscreen"); }
    void showFullscreen() override { calls.push_back("showFullscreen"); }
    int addListener(Event event, std::function<void()> listener) override {
        listeners[nextId] = {event, std::move(listener)};
        // Returned before it is advanced, so the caller gets the id just stored. Ids start at 1
        // and aren't reused after a removal.
        return nextId++;
    }
    void removeListener(int id) override { listeners.erase(id); }
    void fire(Event event) {
        // Walks a copy, so a listener may add or remove listeners while it runs without upsetting
        // the loop.
        for (auto& [id, entry] : std::map(listeners)) {
            if (entry.first == event) entry.second();
        }
    }
};

class AdvertBus : public ::testing::Test {
protected:
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<ApiManager> manager;
    std::vector<std::string> lines;
    Trace::Sink previous;

    void SetUp() override {
        // create() returns a manager that already exists, and then this fixture's ads object would
        // go unused.
        ApiManager::reset();
        KLG::regDebugger(Debugger::execute);
        previous = Trace::setSink([this](const std::string& line) { lines.push_back(line); });
        manager = ApiManager::create(ads);
        // Creating the manager sends the two unit identifiers. Dropping them lets each test
        // compare its calls from an empty list.
        ads->calls.clear();
    }
    void TearDown() override {
        // The sink holds this fixture's address, so it must be replaced before the fixture goes.
        // The fixture's own handle is released before the shared one.
        Trace::setSink(previous);
        manager.reset();
        ApiManager::reset();
    }
};

}  // namespace

TEST_F(AdvertBus, MadeOnceWithOneProxySubscribedOnce) {
    EXPECT_EQ(ApiManager::create(std::make_shared<FakeAds>()), manager);
    EXPECT_EQ(ApiManager::instance(), manager);
    ASSERT_EQ(manager->apiProxies.size(), 1u);
    EXPECT_EQ(ads->listeners.size(), 2u);
}

TEST_F(AdvertBus, BannerPositions) {
    // The first three positions give codes 9, 2 and 7. The last two, bottom and the empty string,
    // request no banner, so five pushes leave three calls.
    for (const char* pos : {"bottomright", "topcenter", "bottomleft", "bottom", ""}) {
        manager->pushState("admobShowbottomBanner", std::string(pos));
    }
    manager->pushState("admobH\u0131deBanner");
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"showBanner 9", "showBanner 2", "showBanner 7", "hideBanner"}));
}

TEST_F(AdvertBus, NamesAreComparedExactly) {
    // The dotless i is C4 B1 in UTF-8. The literal is split because a hex escape swallows all hex
    // digits after it, and d, e and B are hex digits.
    EXPECT_EQ(ApiNotificationList::ADMOB_HIDE_BANNER, "admobH\xC4\xB1" "deBanner");
    manager->pushState("admobHideBanner");  // a dotted i reaches no proxy
    manager->pushState("addscrore", 4200);
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_EQ(lines, (std::vector<std::string>{"::[ApiManager]- Api State Pushed : admobHideBanner",
                                               "::[ApiManager]- Api State Pushed : addscrore"}));
    lines.clear();
    manager->pushState(ApiNotificationList::ADMOB_HIDE_BANNER);
    EXPECT_EQ(lines, (std::vector<std::string>{"::[ApiManager]- Api State Pushed : admobH\u0131deBanner",
                                               "::[AdmobProxy]- state  :admobH\u0131deBanner"}));
}

TEST_F(AdvertBus, FullscreenRunsTheLatestRequestOnEveryArrival) {
    std::vector<std::string> runs;
    // tag is copied because the stored function runs after request() has returned. The list after
    // the function holds the parameters it is later called with.
    auto request = [&](std::string tag) {
        return CallBackParamVO([&runs, tag](const std::vector<std::any>& params) {
            runs.push_back(tag + ":" + std::any_cast<std::string>(params.at(0)));
        }, {std::string("pause")});
    };
    manager->pushState("admobShowFulscreen", request("first"));
    manager->pushState("admobShowFulscreen", request("second"));
    ads->fire(AdsExtension::Event::FullscreenReceived);
    ads->fire(AdsExtension::Event::FullscreenPresented);
    ads->fire(AdsExtension::Event::FullscreenReceived);
    // The second request replaced the first and stays in force after running, so two arrivals give
    // two runs. The presented event between them runs nothing.
    EXPECT_EQ(runs, (std::vector<std::string>{"second:pause", "second:pause"}));
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"requestFullscreen", "requestFullscreen", "showFullscreen",
                                                    "showFullscreen"}));

    // A request without a function shows the advert and calls nothing.
    manager->pushState("admobShowFulscreen", CallBackParamVO(nullptr, {}));
    ads->fire(AdsExtension::Event::FullscreenReceived);
    EXPECT_EQ(runs.size(), 2u);
    // The push above added requestFullscreen, so showFullscreen in last place can only come from
    // this arrival.
    EXPECT_EQ(ads->calls.back(), "showFullscreen");
}

TEST_F(AdvertBus, UnitIdentifiersComeFromTheBuild) {
    // The fixture's handle keeps the first manager alive; the reset empties the shared slot, so
    // create() builds another on fresh.
    ApiManager::reset();
    auto fresh = std::make_shared<FakeAds>();
    ApiManager::create(fresh);
    ASSERT_EQ(fresh->calls.size(), 2u);
    EXPECT_TRUE(fresh->calls[0].starts_with("bannerUnit "));
    EXPECT_TRUE(fresh->calls[1].starts_with("fullscreenUnit "));
    ApiManager::reset();
    EXPECT_TRUE(fresh->listeners.empty());  // the proxy unsubscribes when it goes
}
