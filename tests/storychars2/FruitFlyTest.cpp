// The fruit-carrying fly: its crossing with one of four fruits, its worth, the fruit let
// fall once per life when it is scared, and the falling fruit caught for its value or
// vanishing below the head at no cost.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/hunts/av06/Avf06.hpp"
#include "game/library/charecters/hunts/av06/Avf06Shit.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/storychars2/FlierRig.hpp"

using fliertest::flyIn;
using fliertest::passesUntil;

namespace {
const std::string kEscape = "There is no sound id:sounds/fx/avfly_06_escape.mp3";

std::shared_ptr<Avf06Shit> fruitIn(const std::vector<std::shared_ptr<HuntChar>>& hunts) {
    for (const auto& prey : hunts)
        if (auto fruit = std::dynamic_pointer_cast<Avf06Shit>(prey)) return fruit;
    return nullptr;
}

// The picture the fly carries, by its texture's name.
std::string carried(const Avf06& fly) {
    if (fly.fruitHolder->numChildren() == 0) return "";
    auto image = std::dynamic_pointer_cast<display::Image>(fly.fruitHolder->getChildAt(0));
    return image ? image->texture()->origin() : "?";
}
}  // namespace

TEST(FruitFly, CarriesOneOfFourFruitsAcrossPaysThirtyAndLosesTheFruitCaught) {
    int kinds[4] = {};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        chartest::CharRig rig;
        RandomGenerator::seed(seed);
        auto fly = flyIn<Avf06>(rig, RandomIntGap(20, 320));
        EXPECT_EQ(carried(*fly), "");
        ASSERT_GE(passesUntil(rig, [&] { return fly->liveMode == LiveModes::FLYING; }, 400), 0);
        ASSERT_GE(fly->currentFruitIndex, 0);
        ASSERT_LE(fly->currentFruitIndex, 3);
        ++kinds[fly->currentFruitIndex];
        EXPECT_NE(carried(*fly).find(Avf06::fruits[std::size_t(fly->currentFruitIndex)].name), std::string::npos);
        EXPECT_EQ(fly->mark(), 30);
        EXPECT_TRUE(fly->canCatchMe());
        EXPECT_EQ(fly->scaleX() > 0, fly->target().x > fly->x()) << "legs and fruit turn with it";
        EXPECT_GE(fly->flight.duration, 3);
        EXPECT_LE(fly->flight.duration, 4);
        const int crossing = passesUntil(rig, [&] { return fly->liveMode != LiveModes::FLYING; }, 1000);
        EXPECT_GT(crossing, 0);
        EXPECT_LE(crossing, int(std::lround(fly->flight.duration / fly->timeupper))) << seed;
        EXPECT_EQ(carried(*fly), "") << "asleep without its fruit";
        EXPECT_EQ(fruitIn(rig.layer->hunts), nullptr);
    }
    for (int n : kinds) EXPECT_GT(n, 0);
    const int worth[4] = {25, 35, 40, 50};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Avf06::fruits[i].mark, worth[i]);
}

TEST(FruitFly, TheFirstEscapeRequestOfALifeDropsItsFruitLaterOnesOnlyRestartTheEscape) {
    chartest::CharRig rig;
    RandomGenerator::seed(13);
    auto fly = flyIn<Avf06>(rig, RandomIntGap(20, 320));
    fly->toEscape();
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    ASSERT_GE(passesUntil(rig, [&] { return fly->liveMode == LiveModes::FLYING; }, 400), 0);
    rig.passes(20);
    const double x = fly->x(), y = fly->y();
    fly->toEscape();
    EXPECT_EQ(fly->liveMode, LiveModes::ESCAPING);
    EXPECT_FALSE(fly->canCatchMe());
    EXPECT_EQ(fly->flight.duration, 1);
    EXPECT_EQ(carried(*fly), "");
    ASSERT_EQ(rig.layer->hunts.size(), 2u);
    auto fruit = fruitIn(rig.layer->hunts);
    ASSERT_TRUE(fruit);
    EXPECT_EQ(fruit->mark(), Avf06::fruits[std::size_t(fly->currentFruitIndex)].mark);
    EXPECT_EQ(fruit->x(), x);
    EXPECT_EQ(fruit->y(), y);
    EXPECT_TRUE(fruit->canCatchMe());
    EXPECT_TRUE(fruit->inUpdates());
    EXPECT_EQ(fruit->parent(), rig.layer->flysHolder.get());
    EXPECT_TRUE(fruit->liveMode.empty()) << "so the dragonfly never chases it";
    rig.pass();
    const double fx = fly->x();
    fly->toEscape();
    fly->toEscape();
    EXPECT_EQ(rig.layer->hunts.size(), 2u) << "one fruit a life";
    EXPECT_EQ(fly->flight.startX, fx);
    EXPECT_EQ(fly->flight.mt, 0);
    EXPECT_EQ(rig.logged(kEscape), 1);
    // A touch that does not catch the fruit does nothing to it.
    const double before = fruit->y();
    fruit->toEscape();
    EXPECT_EQ(fruit->y(), before);

    // Uncaught, it falls to 50 below the head and vanishes, at no cost, while the fly
    // lives on; the fruit's picture given to the tongue outlives it.
    auto captured = fruit->getCapturedTexture();
    ASSERT_TRUE(captured);
    EXPECT_NE(captured, fruit->texture);
    std::weak_ptr<Avf06Shit> falling = fruit;
    fruit.reset();
    double lastY = 0;
    const int fall = passesUntil(rig, [&] {
        if (auto f = falling.lock()) return lastY = f->y(), false;
        return true;
    }, 1100);
    EXPECT_GT(fall, 0);
    EXPECT_NEAR(lastY, rig.layer->gameData->headPosition.y + 50, 10);
    EXPECT_EQ(rig.layer->hunts.size(), 1u);
    EXPECT_GT(captured->width(), 0);
}

// Through the loop: the falling fruit is caught for its value, shows on the tip, and
// leaves the prey list; the fly that dropped it sleeps on.
TEST(FruitFly, TheLoopCatchesAFallingFruitForItsValue) {
    for (std::uint64_t seed : {2u, 8u, 15u}) {
        playtest::PlayRig play;
        RandomGenerator::seed(seed);
        fliertest::openWith(play, PreyKind::Avf06, RandomIntGap(20, 320));
        auto fly = std::dynamic_pointer_cast<Avf06>(play.part->hunts.at(0));
        ASSERT_TRUE(fly);
        ASSERT_GT(play.passesUntil([&] { return fly->liveMode == LiveModes::FLYING; }, 400), 0);
        fly->toEscape();
        auto fruit = fruitIn(play.part->hunts);
        ASSERT_TRUE(fruit);
        const int worth = fruit->mark();
        // The fly out of the tongue's way: the first prey met takes the contact.
        fly->dead();
        fly->setX(-400);
        ASSERT_TRUE(fliertest::catchWithTongue(play, *fruit)) << seed;
        EXPECT_EQ(play.score(), worth) << seed;
        EXPECT_FALSE(fruit->inUpdates());
        EXPECT_EQ(fruitIn(play.part->hunts), nullptr);
        EXPECT_EQ(fruit->parent(), nullptr);
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        play.passes(5);
    }
}
