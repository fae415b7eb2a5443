#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "BuildSettings.hpp"

// The advert unit identifiers as the network takes them: its prefix, the publisher's 16
// digits, "/", the unit's 10 digits; banner and full-screen share the publisher.
TEST(AdUnitIds, HaveTheNetworksFormAndOnePublisher) {
    const std::regex form(R"(([a-z]+-pub-)(\d{16})/(\d{10}))");
    std::smatch banner, fullscreen;
    const std::string bannerUnit = build::bannerUnit, fullscreenUnit = build::fullscreenUnit;
    ASSERT_TRUE(std::regex_match(bannerUnit, banner, form)) << bannerUnit;
    ASSERT_TRUE(std::regex_match(fullscreenUnit, fullscreen, form)) << fullscreenUnit;
    EXPECT_EQ(banner[1], fullscreen[1]);
    EXPECT_EQ(banner[2], fullscreen[2]);
    EXPECT_NE(banner[3], fullscreen[3]);
}
