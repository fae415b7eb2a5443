// The dropping fly: its crossing, its worth, the droppings of its first three escape
// requests of a life, and a dropping's landing with its cost and its mark.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "KLG.hpp"
#include "game/com/VisualEffector.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/library/charecters/hunts/fly05/Avf05.hpp"
#include "game/library/charecters/hunts/fly05/Avf05_shit.hpp"
#include "platform/display/Image.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/storychars2/FlierRig.hpp"

using fliertest::flyIn;
using fliertest::passesUntil;

namespace {
const std::string kFlying = "There is no sound id:sounds/fx/avfly_05_flying.mp3";
const std::string kEscape = "There is no sound id:sounds/fx/avfly_05_escape.mp3";
const std::string kSplash = "There is no sound id:sounds/fx/shitsfx.mp3";

std::vector<std::shared_ptr<Avf05_shit>> droppingsIn(const display::Sprite& holder) {
    std::vector<std::shared_ptr<Avf05_shit>> found;
    for (int i = 0; i < holder.numChildren(); ++i)
        if (auto d = std::dynamic_pointer_cast<Avf05_shit>(holder.getChildAt(i))) found.push_back(d);
    return found;
}
}  // namespace

TEST(DroppingFly, CrossesInItsRoundedSecondsPaysThirtyFiveAndSleeps) {
    // 1/60 rounded to hundredths: a "3 s" crossing takes 150 updates.
    EXPECT_DOUBLE_EQ(SecondsCrosser::timeStep(true), std::round(100.0 / KLG::fps()) / 100);
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        chartest::CharRig rig;
        RandomGenerator::seed(seed);
        auto fly = flyIn<Avf05>(rig, RandomIntGap(10, 320));
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        rig.passes(fly->bornTime + 1);
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        rig.pass();
        ASSERT_EQ(fly->liveMode, LiveModes::FLYING) << seed;
        EXPECT_EQ(rig.logged(kFlying), 1);
        EXPECT_EQ(fly->mark(), 35);
        EXPECT_TRUE(fly->canCatchMe());
        EXPECT_GE(fly->flight.duration, 3);
        EXPECT_LE(fly->flight.duration, 5);
        const int crossing = passesUntil(rig, [&] { return fly->liveMode != LiveModes::FLYING; }, 1000);
        EXPECT_GT(crossing, 0);
        EXPECT_LE(crossing, int(std::lround(fly->flight.duration / fly->timeupper))) << seed;
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        EXPECT_FALSE(fly->visible());
        EXPECT_TRUE(droppingsIn(*rig.layer->flysHolder).empty());
    }
}

// The loop asks once in every frame of contact: the first three requests of a life each
// start the escape again from where the fly is and let a dropping fall; later ones do
// nothing; a sleeping fly ignores them.
TEST(DroppingFly, EachOfTheFirstThreeEscapeRequestsOfALifeLetsADroppingFall) {
    chartest::CharRig rig;
    RandomGenerator::seed(3);
    auto fly = flyIn<Avf05>(rig, RandomIntGap(10, 320));
    fly->toEscape();
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    EXPECT_TRUE(droppingsIn(*rig.layer->flysHolder).empty());
    ASSERT_GE(passesUntil(rig, [&] { return fly->liveMode == LiveModes::FLYING; }, 400), 0);
    rig.passes(30);
    for (int request = 1; request <= 5; ++request) {
        const double x = fly->x(), y = fly->y();
        fly->toEscape();
        const auto droppings = droppingsIn(*rig.layer->flysHolder);
        EXPECT_EQ(int(droppings.size()), std::min(request, 3)) << request;
        EXPECT_EQ(fly->liveMode, LiveModes::ESCAPING);
        EXPECT_FALSE(fly->canCatchMe());
        if (request <= 3) {
            EXPECT_EQ(fly->flight.startX, x);
            EXPECT_EQ(fly->flight.mt, 0);
            EXPECT_EQ(fly->flight.duration, 1);
            EXPECT_EQ(droppings.back()->x(), x);
            EXPECT_EQ(droppings.back()->y(), y);
            EXPECT_TRUE(droppings.back()->inUpdates());
        }
        rig.pass();
    }
    EXPECT_EQ(rig.logged(kEscape), 1);
    // The droppings are no prey.
    EXPECT_EQ(rig.layer->hunts.size(), 1u);
    // A new life drops again.
    ASSERT_GE(passesUntil(rig, [&] { return fly->liveMode == LiveModes::SLEEPING; }, 200), 0);
    ASSERT_GE(passesUntil(rig, [&] { return fly->liveMode == LiveModes::FLYING; }, 400), 0);
    const int before = int(droppingsIn(*rig.layer->flysHolder).size());
    fly->toEscape();
    EXPECT_EQ(int(droppingsIn(*rig.layer->flysHolder).size()), before + 1);
}

TEST(DroppingFly, ADroppingSplashesOnceWhereItLandsAndOutlivesItsFly) {
    chartest::CharRig rig;
    RandomGenerator::seed(21);
    auto fly = flyIn<Avf05>(rig, RandomIntGap(10, 320));
    ASSERT_GE(passesUntil(rig, [&] { return fly->liveMode == LiveModes::FLYING; }, 400), 0);
    fly->toEscape();
    std::weak_ptr<Avf05_shit> dropping = droppingsIn(*rig.layer->flysHolder).at(0);
    fly->dead();
    const int fall = passesUntil(rig, [&] { return dropping.expired(); }, 1100);
    EXPECT_GT(fall, 0);
    EXPECT_EQ(rig.logged(kSplash), 1);
    rig.passes(5);
    EXPECT_EQ(rig.logged(kSplash), 1);
    EXPECT_EQ(rig.layer->updates.length(), 1) << "only the fly's step is left";
}

// Through the loop: a dropping sinks to the frog's middle height, costs exactly 10 even
// below zero, shows the minus-ten mark where it landed, splashes once and leaves play,
// while the fly that made it sleeps on.
TEST(DroppingFly, ALandedDroppingCostsTenWithItsMarkAndLeavesPlay) {
    playtest::PlayRig play;
    RandomGenerator::seed(9);
    fliertest::openWith(play, PreyKind::Avf05, RandomIntGap(10, 320));
    auto fly = std::dynamic_pointer_cast<Avf05>(play.part->hunts.at(0));
    ASSERT_TRUE(fly);
    ASSERT_GT(play.passesUntil([&] { return fly->liveMode == LiveModes::FLYING; }, 400), 0);
    fly->setX(300);
    fly->setY(150);
    fly->toEscape();
    fly->dead();
    auto droppings = droppingsIn(*play.part->flysHolder);
    ASSERT_EQ(droppings.size(), 1u);
    std::weak_ptr<Avf05_shit> dropping = droppings[0];
    droppings.clear();
    const display::Rectangle frog = play.part->frog->getBounds(play.part.get());
    const double middle = frog.y + frog.height / 2;
    double lastX = 0, lastY = 0;
    const int fall = play.passesUntil([&] {
        if (auto d = dropping.lock(); d && !d->isDead) {
            lastX = d->x(), lastY = d->y();
            return false;
        }
        return true;
    });
    ASSERT_GT(fall, 0);
    EXPECT_LT(fall, 300);
    EXPECT_TRUE(dropping.expired()) << "disposed once it landed";
    EXPECT_NEAR(lastY, middle, 14);
    EXPECT_EQ(play.score(), -10);
    EXPECT_TRUE(droppingsIn(*play.part->flysHolder).empty());
    // The mark shows near where it landed (its last step is one move on).
    const auto& marks = *play.part->sceneEffector->fxHolder;
    ASSERT_EQ(marks.numChildren(), 1);
    const auto mark = marks.getChildAt(0);
    EXPECT_NEAR(mark->x(), lastX, 7);
    EXPECT_NEAR(mark->y(), lastY, 7);
    const auto sprite = std::dynamic_pointer_cast<display::DisplayObjectContainer>(mark);
    ASSERT_TRUE(sprite && sprite->numChildren() > 0);
    const auto image = std::dynamic_pointer_cast<display::Image>(sprite->getChildAt(0));
    ASSERT_TRUE(image);
    EXPECT_NE(image->texture()->origin().find("minusten"), std::string::npos) << image->texture()->origin();
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
}
