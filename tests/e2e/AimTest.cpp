// The test player's backwards aim against the part's worked example: A1 on a 1280 x 720
// screen, head (580, 470), visible area (0, 64.5, 1136, 639), aim margin 15.
#include <gtest/gtest.h>

#include "tests/e2e/StoryPlayer.hpp"

namespace {

TEST(TestPlayerAim, FindsThePullOfTheWorkedExamplesAndGoesBackAndForthExactly) {
    const e2e::AimBox box({580, 470}, 0, 64.5, 1136, 639, 15);
    struct Case {
        e2e::Spot finger, shot;
    } cases[] = {
        {{700, 570}, {357.300, 284.416}},
        {{580, 688.5}, {580, 64.5}},
        {{700, 470}, {458.058, 470}},
    };
    for (const auto& c : cases) {
        const e2e::Spot shot = box.shotOf(c.finger);
        EXPECT_NEAR(shot.x, c.shot.x, 1e-3) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(shot.y, c.shot.y, 1e-3);
        const auto finger = box.pullFor(c.shot);
        ASSERT_TRUE(finger);
        EXPECT_NEAR(finger->x, c.finger.x, 1e-2);
        EXPECT_NEAR(finger->y, c.finger.y, 1e-2);
    }
    EXPECT_FALSE(box.pullFor({600, 500})) << "no pull shoots below the head";
    // A shot of 500 units is within 1 of its length after the 18th pass, so the 19th turns it.
    EXPECT_EQ(e2e::passesToReach(500, 1), 18);
}

}  // namespace
