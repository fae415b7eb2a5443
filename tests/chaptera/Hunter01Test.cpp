// The bee: its inclusive sleeps, its eased crossing between the spawn lines, the sting and
// what follows it, and the two ways a bee could hang in flight for ever.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/hunters/hunterA/Hunter01.hpp"
#include "platform/display/Image.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/chaptera/FlyAtlas.hpp"
#include "tests/characters/CharRig.hpp"

namespace {

const std::string kFlying = "There is no sound id:sounds/fx/bee_moving_flying.mp3";
const std::string kSting = "There is no sound id:sounds/fx/bee_instecting.mp3";

// Sting clip of the game's atlas: 10 frames at 24 a second, in passes of a 60th.
constexpr int kStingPasses = 26;

std::shared_ptr<Hunter01> beeIn(chartest::CharRig& rig, RandomIntGap gap = RandomIntGap(250, 600)) {
    auto bee = rig.join(std::make_shared<Hunter01>(*rig.layer, chaptertest::gameFlyAtlas(), gap));
    bee->start();
    bee->addToJugler();
    return bee;
}

bool onLine(const Line& l, double x, double y) {
    return x >= std::min(l.beginX, l.endX) && x <= std::max(l.beginX, l.endX) && y >= l.beginY && y <= l.endY;
}

TEST(Hunter01, WaitsUnseenAtTheOriginThenIsBornShownInTheUpdateAfterItsWait) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        chartest::CharRig rig;
        RandomGenerator::seed(seed);
        auto bee = beeIn(rig);
        EXPECT_EQ(bee->liveMode, LiveModes::SLEEPING);
        EXPECT_FALSE(bee->visible()) << "unseen until its first birth";
        EXPECT_EQ(bee->x(), 0);
        EXPECT_EQ(bee->y(), 0);
        EXPECT_FALSE(bee->flyingMC->isPlaying());
        EXPECT_EQ(bee->flyingMC->currentFrame(), 0);
        EXPECT_FALSE(bee->stingingMC->visible());

        rig.passes(bee->bornTime + 1);
        EXPECT_EQ(bee->liveMode, LiveModes::SLEEPING) << seed;
        EXPECT_EQ(rig.logged(kFlying), 0);
        rig.pass();
        ASSERT_EQ(bee->liveMode, LiveModes::FLYING) << seed;
        EXPECT_TRUE(bee->visible());
        EXPECT_EQ(rig.logged(kFlying), 1);
        EXPECT_EQ(bee->t, 1) << "one on the first step after the birth";
        EXPECT_GE(bee->speed, 3000);
        EXPECT_LT(bee->speed, 5000);
        const auto& lines = rig.layer->gameData->flyBornPlaces;
        const int other = 1 - bee->bornPlaceIndex;
        ASSERT_TRUE(bee->target());
        EXPECT_TRUE(onLine(lines[std::size_t(other)], bee->target()->x, bee->target()->y)) << "the crossing ends on the other line";
        EXPECT_EQ(bee->flyingMC->scaleX() > 0, bee->target()->x > bee->x()) << "faces its target";
    }
}

// A bee draws its sleeps from min to max, both ends included, where a prey's gap stops
// below max.
TEST(Hunter01, DrawsItsSleepsWithBothEndsOfTheGap) {
    std::set<int> drawn;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        chartest::CharRig rig;
        RandomGenerator::seed(seed);
        drawn.insert(beeIn(rig, RandomIntGap(5, 7))->bornTime);
    }
    EXPECT_EQ(drawn, (std::set<int>{5, 6, 7}));
}

TEST(Hunter01, CrossesSlowlyThenFasterAndSleepsShownWhereItArrived) {
    chartest::CharRig rig;
    RandomGenerator::seed(3);
    auto bee = beeIn(rig, RandomIntGap(0, 0));
    rig.passes(2);
    ASSERT_EQ(bee->liveMode, LiveModes::FLYING);
    const FlyingTarget target = *bee->target();
    double lastX = bee->x();
    double firstStep = -1, laterStep = -1;
    int passes = 0;
    while (bee->liveMode == LiveModes::FLYING && passes < 6000) {
        rig.pass();
        ++passes;
        const double step = std::abs(bee->x() - lastX);
        lastX = bee->x();
        if (passes == 2) firstStep = step;
        if (passes == 40) laterStep = step;
    }
    EXPECT_GT(laterStep, firstStep * 5) << "the share of the gap grows with t";
    EXPECT_EQ(bee->liveMode, LiveModes::SLEEPING);
    EXPECT_TRUE(bee->visible()) << "a sleeping bee is never hidden";
    EXPECT_LT(std::abs(bee->x() - target.x), bee->width());
    const double restX = bee->x();
    rig.pass();
    EXPECT_EQ(bee->x(), restX) << "it waits where the crossing ended";
}

// A bee whose bounds lie off its centre (here a wide picture hangs to one side) never has
// its target in the shrunk box; once the crossing's time is up it counts as arrived.
TEST(Hunter01, ACrossingWhoseTimeIsUpEndsEvenWhenTheBoundsMissThePoint) {
    chartest::CharRig rig;
    RandomGenerator::seed(5);
    auto bee = beeIn(rig, RandomIntGap(100, 100));
    auto wing = std::make_shared<display::Image>(display::Texture::empty(2000, 10));
    wing->setX(3000);
    bee->addChild(wing);
    rig.passes(102);
    ASSERT_EQ(bee->liveMode, LiveModes::FLYING);
    const double speed = bee->speed;
    const FlyingTarget target = *bee->target();
    rig.passes(int(speed) + 2);
    EXPECT_EQ(bee->liveMode, LiveModes::SLEEPING);
    EXPECT_DOUBLE_EQ(bee->x(), target.x);
    EXPECT_DOUBLE_EQ(bee->y(), target.y);
}

// Stung in flight: beside the area's centre on the side opposite its facing, the sting
// played once, then on toward the same point with its count kept, and no flight sound.
TEST(Hunter01, AStingMovesItBesideTheTipPlaysOnceThenTheCrossingGoesOnSilently) {
    chartest::CharRig rig;
    RandomGenerator::seed(11);
    auto bee = beeIn(rig, RandomIntGap(0, 0));
    rig.passes(30);
    ASSERT_EQ(bee->liveMode, LiveModes::FLYING);
    const FlyingTarget target = *bee->target();
    const double y = bee->y(), width = bee->width();
    const double facing = bee->flyingMC->scaleX() < 0 ? -1 : 1;
    const int tBefore = bee->t;

    const display::Rectangle area{400, 300, 30, 20};
    bee->sting(area);
    bee->sting(area);  // a second contact while stinging starts the clip again
    EXPECT_EQ(bee->liveMode, LiveModes::ATTACK);
    EXPECT_DOUBLE_EQ(bee->x(), 415 + facing * width / 2);
    EXPECT_DOUBLE_EQ(bee->y(), y);
    EXPECT_EQ(rig.logged(kSting), 2);
    EXPECT_FALSE(bee->flyingMC->visible());
    EXPECT_TRUE(bee->stingingMC->visible());
    EXPECT_EQ(bee->stingingMC->scaleX(), bee->flyingMC->scaleX());

    rig.passes(kStingPasses - 2);
    EXPECT_EQ(bee->liveMode, LiveModes::ATTACK) << "the sting clip is still running";
    rig.passes(4);
    EXPECT_EQ(bee->liveMode, LiveModes::FLYING);
    EXPECT_TRUE(bee->flyingMC->visible());
    EXPECT_FALSE(bee->stingingMC->visible());
    EXPECT_EQ(bee->target()->x, target.x);
    EXPECT_EQ(bee->target()->y, target.y);
    EXPECT_GE(bee->t, tBefore + kStingPasses) << "t went on counting during the sting";
    EXPECT_EQ(rig.logged(kFlying), 1) << "the flight sound is not started again";

    // The next sting is a whole one again: one listener, one completion.
    bee->sting(area);
    rig.passes(kStingPasses - 2);
    EXPECT_EQ(bee->liveMode, LiveModes::ATTACK);
    rig.passes(4);
    EXPECT_EQ(bee->liveMode, LiveModes::FLYING);
}

TEST(Hunter01, APauseDuringTheStingHoldsTheClipAndTheStingEndsAfterTheResume) {
    chartest::CharRig rig;
    RandomGenerator::seed(12);
    auto bee = beeIn(rig, RandomIntGap(0, 0));
    rig.passes(30);
    bee->sting({400, 300, 30, 20});
    rig.passes(5);
    bee->pause();
    const int frame = bee->stingingMC->currentFrame();
    for (int i = 0; i < 120; ++i) rig.stage->juggler().advanceTime(1.0 / 60);
    EXPECT_EQ(bee->stingingMC->currentFrame(), frame);
    EXPECT_EQ(bee->liveMode, LiveModes::ATTACK);
    bee->resume();
    bee->resume();
    rig.passes(kStingPasses);
    EXPECT_EQ(bee->liveMode, LiveModes::FLYING);
}

// Stung while it still waits at the origin, a bee has no crossing to go on with: it goes
// to sleep after the sting and its cycle starts from there.
TEST(Hunter01, StungBeforeItsFirstBirthItSleepsAndIsBornLater) {
    chartest::CharRig rig;
    RandomGenerator::seed(13);
    auto bee = beeIn(rig, RandomIntGap(300, 300));
    rig.passes(10);
    bee->sting({0, 0, 20, 20});
    rig.passes(kStingPasses + 2);
    EXPECT_EQ(bee->liveMode, LiveModes::SLEEPING) << "not flying without a target";
    EXPECT_LT(bee->t, 5) << "a new sleep began after the sting";
    rig.passes(302);
    EXPECT_EQ(bee->liveMode, LiveModes::FLYING);
    ASSERT_TRUE(bee->target());
}

}  // namespace
