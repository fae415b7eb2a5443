// The blinking fly: its crossing timed in seconds, its blink, its worth seen and unseen,
// and its escape, fully shown and started again on every touch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KLG.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/hunts/flyd/Avf04.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/storychars2/FlierRig.hpp"

using fliertest::flyIn;
using fliertest::passesUntil;

namespace {
const std::string kFlying = "There is no sound id:sounds/fx/avfly04_flying.mp3";
bool flying(const Avf04& fly) { return fly.liveMode == LiveModes::FLYING; }
}  // namespace

TEST(BlinkingFly, SleepsThenCrossesInItsWholeSecondsAndSleepsAgain) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        chartest::CharRig rig;
        RandomGenerator::seed(seed);
        auto fly = flyIn<Avf04>(rig);
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        EXPECT_FALSE(fly->visible());
        ASSERT_GE(fly->bornTime, 50);
        ASSERT_LE(fly->bornTime, 249);
        rig.passes(fly->bornTime + 1);
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        rig.pass();
        ASSERT_TRUE(flying(*fly)) << seed;
        EXPECT_TRUE(fly->visible());
        EXPECT_EQ(rig.logged(kFlying), 1);
        EXPECT_TRUE(fly->canCatchMe());
        EXPECT_GE(fly->flight.duration, 3);
        EXPECT_LE(fly->flight.duration, 6);
        EXPECT_GE(fly->scaleX(), 0.85);
        EXPECT_EQ(fly->scaleX(), fly->scaleY());
        EXPECT_EQ(fly->flyingMc->scaleX() > 0, fly->target().x > fly->x());
        const FlyingTarget aim = fly->target();
        const int crossing = passesUntil(rig, [&] { return !flying(*fly); }, 1000);
        // 1/60 s a step: a crossing ends by its time at the latest.
        EXPECT_GT(crossing, 0);
        EXPECT_LE(crossing, int(fly->flight.duration) * KLG::fps()) << seed;
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        EXPECT_FALSE(fly->visible());
        EXPECT_TRUE(fly->getBounds(rig.layer->flysHolder.get()).containsPoint(aim.x, aim.y));
    }
}

// Shown showBaseTime + 1 updates, then 0.6, 0.2 and unseen, showTime + 1 updates in all.
TEST(BlinkingFly, BlinksInStepsAndIsWorthFortyOnlyWhileUnseen) {
    chartest::CharRig rig;
    RandomGenerator::seed(7);
    auto fly = flyIn<Avf04>(rig);
    ASSERT_GE(passesUntil(rig, [&] { return flying(*fly); }, 400), 0);
    // A sleep of 50 or more leaves the counter above any phase: the first flight update
    // switches at once, and the fly, shown when it slept, starts by fading.
    EXPECT_EQ(fly->alpha(), 1);
    std::vector<double> alphas;
    for (int i = 0; i < 80 && flying(*fly); ++i) {
        rig.pass();
        alphas.push_back(fly->alpha());
    }
    ASSERT_GE(alphas.size(), 60u);
    EXPECT_TRUE(fly->toHide || alphas.back() == 1);
    EXPECT_NEAR(alphas[0], 0.6, 1e-9);
    EXPECT_NEAR(alphas[1], 0.2, 1e-9);
    // Count the runs after the first unseen phase.
    std::size_t i = 2;
    while (alphas[i] == 0) ++i;
    const int firstHidden = int(i);
    int shown = 0;
    while (alphas[i] == 1) ++shown, ++i;
    EXPECT_EQ(shown, fly->showBaseTime + 1);
    EXPECT_GE(shown, 11);
    EXPECT_LE(shown, 16);
    EXPECT_NEAR(alphas[i], 0.6, 1e-9);
    EXPECT_NEAR(alphas[i + 1], 0.2, 1e-9);
    int hidden = 2;
    i += 2;
    while (i < alphas.size() && alphas[i] == 0) ++hidden, ++i;
    if (i < alphas.size()) {
        EXPECT_GE(hidden, 16);
        EXPECT_LE(hidden, 21);
    }
    EXPECT_GT(firstHidden, 2);

    struct Case {
        double alpha;
        int worth;
    };
    for (const Case c : {Case{0, 40}, Case{0.2, 35}, Case{0.6, 35}, Case{1, 35}}) {
        fly->setAlpha(c.alpha);
        EXPECT_EQ(fly->mark(), c.worth) << c.alpha;
    }
}

TEST(BlinkingFly, FleesFullyShownWithoutBlinkingAndEveryTouchStartsTheEscapeAgain) {
    chartest::CharRig rig;
    RandomGenerator::seed(11);
    auto fly = flyIn<Avf04>(rig);
    ASSERT_GE(passesUntil(rig, [&] { return flying(*fly); }, 400), 0);
    while (fly->alpha() != 0) rig.pass();
    fly->toEscape();
    EXPECT_EQ(fly->liveMode, LiveModes::ESCAPING);
    EXPECT_FALSE(fly->canCatchMe());
    EXPECT_EQ(fly->alpha(), 1);
    EXPECT_EQ(fly->mark(), 35);
    EXPECT_EQ(fly->flight.duration, 1);
    rig.passes(20);
    EXPECT_EQ(fly->alpha(), 1) << "no blink while fleeing";
    const double x = fly->x(), y = fly->y();
    fly->toEscape();
    EXPECT_EQ(fly->flight.startX, x);
    EXPECT_EQ(fly->flight.startY, y);
    EXPECT_EQ(fly->flight.mt, 0);
    const int escape = passesUntil(rig, [&] { return fly->liveMode != LiveModes::ESCAPING; }, 200);
    EXPECT_GT(escape, 0);
    EXPECT_LE(escape, KLG::fps());
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);

    // A sleeping fly ignores the tongue that still touches it.
    const int sleep = fly->bornTime;
    fly->toEscape();
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    EXPECT_EQ(fly->bornTime, sleep);
}

// Caught through the loop: 40 while unseen, 35 while shown, and asleep after the catch.
TEST(BlinkingFly, TheLoopPaysFortyForAnUnseenCatchAndThirtyFiveOtherwise) {
    for (const bool unseen : {true, false}) {
        playtest::PlayRig play;
        RandomGenerator::seed(5);
        fliertest::openWith(play, PreyKind::Avf04);
        auto fly = std::dynamic_pointer_cast<Avf04>(play.part->hunts.at(0));
        ASSERT_TRUE(fly);
        ASSERT_GT(play.passesUntil([&] { return flying(*fly); }, 400), 0);
        // Held unseen or shown through the shot.
        fly->showTime = 100000;
        fly->toHide = unseen;
        fly->setAlpha(unseen ? 0 : 1);
        ASSERT_TRUE(fliertest::catchWithTongue(play, *fly)) << unseen;
        EXPECT_EQ(play.score(), unseen ? 40 : 35);
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    }
}
