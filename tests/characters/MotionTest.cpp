#include <gtest/gtest.h>

#include <cmath>

#include "game/library/charecters/motion/Falling.hpp"
#include "game/library/charecters/motion/FrameFlight.hpp"
#include "game/library/charecters/motion/Heading.hpp"
#include "game/library/charecters/motion/Steering.hpp"
#include "game/library/charecters/motion/TimedFlight.hpp"
#include "platform/display/Sprite.hpp"
#include "tarnkit/math/EaseMove.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"

namespace {

TEST(FrameFlight, EachUpdateClosesTheCurvesShareOfTheGapLeft) {
    struct Case {
        EaseMove::Function easing;
        double share;  // easing(10, 0, 1, 40)
    } cases[] = {{EaseMove::linearTween, 0.25}, {EaseMove::easeQuadOut, 0.4375}, {EaseMove::circEaseOut, std::sqrt(1 - 0.5625)}};
    for (const auto& c : cases) {
        display::Sprite flier;
        flier.setX(100);
        flier.setY(50);
        FrameFlight::step(flier, 500, 250, 10, 40, c.easing);
        EXPECT_NEAR(flier.x(), 100 + 400 * c.share, 1e-9);
        EXPECT_NEAR(flier.y(), 50 + 200 * c.share, 1e-9);
    }
}

TEST(FrameFlight, ProgressStopsAtOneSoNoCurveRunsPastItsEnd) {
    // Past its duration the quadratic curve turns back and the circular one has no value;
    // a flight that goes on counting stays on its point instead.
    for (auto easing : {EaseMove::linearTween, EaseMove::easeQuadOut, EaseMove::circEaseOut}) {
        display::Sprite flier;
        for (int t = 0; t < 300; ++t) FrameFlight::step(flier, -150, 400, t, 100, easing);
        EXPECT_EQ(flier.x(), -150);
        EXPECT_EQ(flier.y(), 400);
    }
    EXPECT_FALSE(FrameFlight::timeUp(99, 100));
    EXPECT_TRUE(FrameFlight::timeUp(100, 100));
}

TEST(TimedFlight, AStraightLineFromItsStartReachedWhenTheTimeIsUp) {
    TimedFlight flight;
    flight.startFrom(-150, 100);
    flight.aimAt(1250, 300);
    flight.duration = 3;
    const double step = 1.0 / 60;
    int updates = 0;
    while (!flight.timeUp()) {
        flight.advance(step);
        ++updates;
        const display::Point p = flight.position();
        // Every point lies on the line from the start to the target.
        EXPECT_NEAR((p.y - 100) * 1400, (p.x + 150) * 200, 1e-6);
    }
    // 180 steps of a 60th sum to just under 3 seconds; they still end the flight.
    EXPECT_EQ(updates, 180);
    EXPECT_EQ(flight.position(), (display::Point{1250, 300}));

    // A circular-out escape run on past twice its duration stays on its point.
    flight.easing = EaseMove::circEaseOut;
    flight.startFrom(600, 300);
    flight.aimAt(-150, 200);
    flight.duration = 1;
    flight.advance(2.5);
    EXPECT_EQ(flight.position(), (display::Point{-150, 200}));
    flight.aimAt(1250, 60);
    EXPECT_EQ(flight.mt, 0);
    EXPECT_EQ(flight.position(), (display::Point{600, 300}));
}

TEST(Heading, MovesItsSpeedAlongTheHeadingItWasAimed) {
    display::Sprite flier;
    flier.setX(-150);
    flier.setY(100);
    Heading heading;
    heading.speed = 10;
    heading.aimAt(flier, 1250, 100);
    heading.step(flier);
    heading.step(flier);
    EXPECT_NEAR(flier.x(), -130, 1e-9);
    EXPECT_NEAR(flier.y(), 100, 1e-9);
}

TEST(Steering, TurnsTheShortWayRoundAndStepsItsSpeed) {
    display::Sprite flier;
    Steering steering;
    steering.speed = 10;
    steering.frotation = 3.0;  // heading left, a little down
    // The point lies left and a little up: its angle is about -3.04, a long way round
    // from 3.0 but only a small turn the short way.
    const double px = -100, py = -10;
    const double d = Steering::distance(flier, px, py);
    steering.steer(flier, px, py, d);
    const double aim = std::atan2(py, px) + 6.28318531;
    EXPECT_NEAR(steering.frotation, 3.0 + (aim - 3.0) * 25 / d, 1e-9);
    EXPECT_GT(steering.frotation, 3.0);
    EXPECT_NEAR(std::hypot(flier.x(), flier.y()), 10, 1e-9);
}

// One pass at speed 10 toward a point straight ahead: reached while half the distance is
// below the speed, given up beyond the far distance (120), otherwise one step of 10.
TEST(Steering, APassReachesWithinTwiceTheSpeedAndGivesUpBeyondTheFarDistance) {
    struct Case {
        double distance;
        Steering::Pass pass;
        double x;  // where the flier stands after the pass
    } cases[] = {{19, Steering::Pass::Reached, 0}, {20, Steering::Pass::Moved, 10}, {21, Steering::Pass::Moved, 10},
                 {120, Steering::Pass::Moved, 10}, {121, Steering::Pass::Far, 0}};
    for (const auto& c : cases) {
        display::Sprite flier;
        Steering steering;
        steering.speed = 10;
        EXPECT_EQ(steering.pass(flier, c.distance, 0, 120), c.pass) << c.distance;
        EXPECT_NEAR(flier.x(), c.x, 1e-9) << c.distance;
        EXPECT_NEAR(flier.y(), 0, 1e-9) << c.distance;
    }
}

TEST(Steering, AnAreaTooSmallForTheDistanceStillGivesAPoint) {
    display::Sprite flier;
    flier.setX(5);
    flier.setY(5);
    RandomGenerator::seed(3);
    const display::Point p = Steering::innerPoint({0, 0, 10, 10}, flier, 60);
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, 10);
    const display::Point far = Steering::innerPoint({0, 0, 1136, 768}, flier, 60);
    EXPECT_GE(Steering::distance(flier, far.x, far.y), 60);
}

// The raw fall: steer at the point below the previous x and land under 8.
int rawFallPasses(double x, double y, double speed, double targetY, int limit) {
    display::Sprite faller;
    Falling fall(speed, targetY);
    fall.place(faller, x, y);
    for (int i = 1; i <= limit; ++i) {
        if (fall.step(faller) < Falling::kLandingDistance) return i;
    }
    return -1;
}

TEST(Falling, DropsLandBelowWhereTheyFellAndASwingThatNeverClosesInLandsToo) {
    // Ordinary drops land well within the cap, below where they were let go.
    for (double x : {-40.0, 100.0, 580.0, 1100.0}) {
        display::Sprite faller;
        Falling fall(4, 550);
        fall.place(faller, x, 200);
        int passes = 0;
        while (!fall.landed() && passes < 2000) {
            fall.step(faller);
            ++passes;
        }
        EXPECT_LT(passes, 250) << x;
        EXPECT_NEAR(faller.y(), 550, 12) << x;
    }

    // Some drops just above the point fall into a swing that never gets under 8: find
    // one and see it land by the fallback.
    double stuckX = -1;
    for (int x = 0; x < 1500 && stuckX < 0; ++x) {
        if (rawFallPasses(x, 525, 6, 545, 1500) < 0) stuckX = x;
    }
    ASSERT_GE(stuckX, 0) << "no swinging drop found";
    display::Sprite faller;
    Falling fall(6, 545);
    fall.place(faller, stuckX, 525);
    int passes = 0;
    while (!fall.landed()) {
        fall.step(faller);
        ++passes;
        ASSERT_LE(passes, Falling::kMaxPasses);
    }
    EXPECT_LE(passes, Falling::kStallPasses + 40);
}

}  // namespace
