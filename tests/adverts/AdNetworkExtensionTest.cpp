#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "api/admob/AdNetworkExtension.hpp"
#include "platform/ads/AdNetwork.hpp"
#include "runtime/man/CallBackParamVO.hpp"
#include "runtime/man/api/ApiManager.hpp"

// The advert bus over the platform's ad network: a full-screen request waits for the
// network's "received", then the advert shows and the caller's callback runs with its
// arguments; the banner goes where the position name says.
TEST(AdNetworkExtension, FullscreenCallbackRunsWhenTheAdvertArrives) {
    ads::AdNetwork network(3);
    ApiManager::reset();
    auto manager = ApiManager::create(std::make_shared<AdNetworkExtension>(network));

    std::vector<std::string> ran;
    manager->pushState("admobShowFulscreen", CallBackParamVO(
                                                 [&ran](const std::vector<std::any>& args) {
                                                     ran.push_back(std::any_cast<std::string>(args.at(0)));
                                                 },
                                                 {std::any(std::string("pause"))}));
    EXPECT_TRUE(ran.empty());
    for (int frame = 0; frame < 3 && ran.empty(); ++frame) network.update();
    EXPECT_EQ(ran, std::vector<std::string>{"pause"});
    EXPECT_TRUE(network.fullscreenShown());

    manager->pushState("admobShowbottomBanner", std::string("topcenter"));
    EXPECT_TRUE(network.bannerShown());
    EXPECT_EQ(network.bannerPosition(), 2);
    manager->pushState("admobH\xC4\xB1" "deBanner");
    EXPECT_FALSE(network.bannerShown());

    manager.reset();
    ApiManager::reset();
}
