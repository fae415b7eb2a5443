// The gold fly: one carrier of a bonus at a time, its straight crossing that ends once it
// has been seen and left the visible area, its escape, and a fly scared before it was seen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/hunts/goldfly/GoldFly.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/chaptera/FlyAtlas.hpp"
#include "tests/characters/CharRig.hpp"

namespace {

const std::string kFlying = "There is no sound id:sounds/fx/gold_fly_flying.mp3";
const std::string kEscape = "There is no sound id:sounds/fx/goldfly_escape.mp3";

std::shared_ptr<GoldFly> goldFlyIn(chartest::CharRig& rig, RandomIntGap gap = RandomIntGap(200, 1200)) {
    auto fly = rig.join(std::make_shared<GoldFly>(*rig.layer, chaptertest::gameFlyAtlas(), gap));
    fly->start();
    fly->addToJugler();
    return fly;
}

bool runUntil(chartest::CharRig& rig, const GoldFly& fly, const std::string& mode, int limit) {
    for (int i = 0; i < limit && fly.liveMode != mode; ++i) rig.pass();
    return fly.liveMode == mode;
}

TEST(GoldFly, SleepsHiddenFromTheStartAndIsBornInTheUpdateAfterItsWait) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        chartest::CharRig rig;
        RandomGenerator::seed(seed);
        rig.layer->gameData->bonuses = {"supertarget"};
        auto fly = goldFlyIn(rig);
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        EXPECT_FALSE(fly->visible());
        EXPECT_GE(fly->bornTime, 200);
        EXPECT_LE(fly->bornTime, 1199);
        rig.passes(fly->bornTime + 1);
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        rig.pass();
        ASSERT_EQ(fly->liveMode, LiveModes::FLYING) << seed;
        EXPECT_TRUE(fly->visible());
        EXPECT_EQ(rig.logged(kFlying), 1);
        EXPECT_GE(fly->speed(), 7);
        EXPECT_LT(fly->speed(), 11);
        EXPECT_EQ(fly->bonusName, "supertarget");
        EXPECT_TRUE(rig.layer->onBonus);
        EXPECT_EQ(fly->flyingMc->scaleX() > 0, fly->target().x > fly->x()) << "faces its target";
        EXPECT_EQ(fly->direction, fly->target().x > fly->x() ? "right" : "left");
    }
}

// It flies its heading at a constant speed, past its point, until it has left the visible
// area; then it sleeps hidden and gives the bonus flag back.
TEST(GoldFly, CrossesOnOneHeadingAndSleepsOnceItHasLeftTheVisibleArea) {
    chartest::CharRig rig;
    RandomGenerator::seed(4);
    rig.layer->gameData->bonuses = {"supertarget"};
    auto fly = goldFlyIn(rig, RandomIntGap(0, 1));
    ASSERT_TRUE(runUntil(rig, *fly, LiveModes::FLYING, 10));
    const double heading = fly->frotation();
    double x = fly->x(), y = fly->y();
    bool wasInside = false;
    int passes = 0;
    while (fly->liveMode == LiveModes::FLYING && passes++ < 1000) {
        rig.pass();
        if (fly->liveMode != LiveModes::FLYING) break;
        EXPECT_NEAR(std::hypot(fly->x() - x, fly->y() - y), fly->speed(), 1e-9);
        EXPECT_DOUBLE_EQ(fly->frotation(), heading);
        x = fly->x(), y = fly->y();
        wasInside = wasInside || fly->inside;
    }
    EXPECT_TRUE(wasInside);
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    EXPECT_FALSE(fly->visible());
    EXPECT_FALSE(rig.layer->displayArea.intersects(fly->getBounds(rig.layer.get())));
    EXPECT_FALSE(rig.layer->onBonus);
}

// With two gold flies at most one carries a bonus; the other scores its 10 points only.
// A carrier that flees keeps its bonus until it has left the scene.
TEST(GoldFly, OnlyOneCarrierAtATimeAndAFleeingCarrierKeepsItsBonus) {
    chartest::CharRig rig;
    RandomGenerator::seed(8);
    rig.layer->gameData->bonuses = {"potionbee", "supertarget"};
    auto first = goldFlyIn(rig, RandomIntGap(0, 1));
    auto second = goldFlyIn(rig, RandomIntGap(0, 1));
    ASSERT_TRUE(runUntil(rig, *second, LiveModes::FLYING, 10));
    ASSERT_EQ(first->liveMode, LiveModes::FLYING);
    EXPECT_TRUE(first->bonusName.empty() != second->bonusName.empty()) << "exactly one carries";
    auto& carrier = first->bonusName.empty() ? second : first;
    auto& plain = first->bonusName.empty() ? first : second;
    EXPECT_EQ(plain->mark(), 10);
    EXPECT_EQ(carrier->mark(), 10);

    const std::string bonus = carrier->bonusName;
    rig.passes(20);
    carrier->toEscape();
    EXPECT_EQ(carrier->liveMode, LiveModes::ESCAPING);
    EXPECT_EQ(carrier->speed(), 50);
    EXPECT_FALSE(carrier->canCatchMe());
    // The plain fly sleeps and is born again while the carrier flees: still no bonus for it.
    plain->dead();
    rig.passes(2);
    ASSERT_EQ(plain->liveMode, LiveModes::FLYING);
    EXPECT_TRUE(plain->bonusName.empty());
    EXPECT_EQ(carrier->bonusName, bonus);
    EXPECT_TRUE(rig.layer->onBonus);
    ASSERT_TRUE(runUntil(rig, *carrier, LiveModes::SLEEPING, 200));
    EXPECT_FALSE(rig.layer->onBonus) << "gone from the scene, the carrier frees the flag";
}

// Each touch while it flees re-aims it from where it is and starts the escape sound again;
// a sleeping fly is left as it is; caught, a carrier frees the flag.
TEST(GoldFly, EveryTouchReAimsTheEscapeATouchWhileAsleepChangesNothing) {
    chartest::CharRig rig;
    RandomGenerator::seed(21);
    rig.layer->gameData->bonuses = {"supertarget"};
    auto fly = goldFlyIn(rig, RandomIntGap(0, 1));
    EXPECT_FALSE(fly->canCatchMe()) << "asleep";
    fly->toEscape();
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    EXPECT_EQ(rig.logged(kEscape), 0);

    ASSERT_TRUE(runUntil(rig, *fly, LiveModes::FLYING, 10));
    EXPECT_TRUE(fly->canCatchMe());
    rig.passes(40);
    fly->toEscape();
    rig.pass();
    fly->toEscape();
    EXPECT_EQ(rig.logged(kEscape), 2);
    EXPECT_NEAR(fly->frotation(), std::atan2(fly->target().y - fly->y(), fly->target().x - fly->x()), 1e-9);

    ASSERT_TRUE(runUntil(rig, *fly, LiveModes::FLYING, 400));
    ASSERT_TRUE(rig.layer->onBonus);
    fly->dead();  // as the loop does after a catch
    EXPECT_FALSE(rig.layer->onBonus);
    EXPECT_FALSE(fly->visible());
    EXPECT_NE(fly->getCapturedTexture(), nullptr) << "its caught picture, \"goldflydead\"";
}

// A fly scared while it is still outside the visible area (a long shot past the edge) may
// be sent back the way it came and never meet the scene: it still goes to sleep, and its
// bonus flag is freed for the next carrier.
TEST(GoldFly, AFlyScaredBeforeItWasEverSeenStillSleepsAndFreesTheFlag) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        chartest::CharRig rig;
        RandomGenerator::seed(seed);
        rig.layer->gameData->bonuses = {"supertarget"};
        auto fly = goldFlyIn(rig, RandomIntGap(0, 1));
        ASSERT_TRUE(runUntil(rig, *fly, LiveModes::FLYING, 10));
        ASSERT_FALSE(fly->inside) << "born outside the scene";
        fly->toEscape();
        EXPECT_TRUE(runUntil(rig, *fly, LiveModes::SLEEPING, 200)) << seed << " never slept again";
        EXPECT_FALSE(rig.layer->onBonus) << seed;
    }
}

// A part whose list holds no bonus deals none and never raises the flag.
TEST(GoldFly, AnEmptyBonusListDealsNothing) {
    chartest::CharRig rig;
    RandomGenerator::seed(2);
    rig.layer->gameData->bonuses.clear();
    auto fly = goldFlyIn(rig, RandomIntGap(0, 1));
    ASSERT_TRUE(runUntil(rig, *fly, LiveModes::FLYING, 10));
    EXPECT_TRUE(fly->bonusName.empty());
    EXPECT_FALSE(rig.layer->onBonus);
}

}  // namespace
