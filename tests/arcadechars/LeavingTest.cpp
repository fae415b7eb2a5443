// A stage whose characters are told to leave always ends: whatever a character was doing
// (asleep, crossing, escaping, feeding, stinging, split, dropping fruit), it and every
// piece and fruit it made are gone within a bound; and a character that could fly, hover
// or fall for ever is sent to sleep or landed instead.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "game/arcade/level/stage/ArcadeCharacterFactory.hpp"
#include "game/arcade/library/afly03/Afly03.hpp"
#include "game/arcade/library/afly03/Afly03Shit.hpp"
#include "game/arcade/library/agoldfly/AGoldFly.hpp"
#include "game/arcade/library/hunters/hunterA/ArcadeHunter01.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "tarnkit/utilities/Math2.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/arcadechars/ArcadeCharRig.hpp"

using arcadechars::ArcadeCharRig;

namespace {
constexpr int kLeaveBound = 6000;

// As the layer does at a stage's end: every prey from the first, again from the first
// whenever the list got shorter, then the bees likewise.
void tellAllToLeave(ArcadeCharRig& rig) {
    auto& hunts = rig.game->hunts;
    for (std::size_t i = 0; i < hunts.size();) {
        const std::size_t before = hunts.size();
        const auto prey = hunts[i];
        prey->goAndRemove();
        i = hunts.size() < before ? 0 : i + 1;
    }
    auto& hunters = rig.game->hunters;
    for (std::size_t i = 0; i < hunters.size();) {
        const std::size_t before = hunters.size();
        const auto bee = hunters[i];
        bee->goAndRemove();
        i = hunters.size() < before ? 0 : i + 1;
    }
}

// The tongue now and then: a brush that scares, a catch where one is allowed, a sting.
void play(ArcadeCharRig& rig) {
    auto& hunts = rig.game->hunts;
    if (!hunts.empty() && Math2::randomIntRange(0, 30) == 0) {
        const auto prey = hunts[std::size_t(Math2::randomIntRange(0, double(hunts.size()) - 1))];
        if (Math2::getRandomBoolean()) {
            prey->toEscape();
        } else if (prey->canCatchMe()) {
            prey->dead();
        }
    }
    auto& hunters = rig.game->hunters;
    if (!hunters.empty() && Math2::randomIntRange(0, 150) == 0) {
        const auto bee = hunters[0];
        bee->sting({bee->x() - 10, bee->y() - 10, 20, 20});
    }
}
}  // namespace

TEST(ArcadeStageEnd, EveryKindToldToLeaveIsGoneWithinABound) {
    const auto& table = ArcadeCharacterFactory::standard();
    const std::vector<std::string> kinds = {"afly01", "aGoldFly", "afly02", "afly03", "afly04", "arcadeHunter01"};
    const std::map<std::string, PreyKind> byName = {{"afly01", PreyKind::Afly01},
                                                    {"aGoldFly", PreyKind::AGoldFly},
                                                    {"afly02", PreyKind::Afly02},
                                                    {"afly03", PreyKind::Afly03},
                                                    {"afly04", PreyKind::Afly04}};
    for (const auto& kind : kinds) {
        for (int seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(kind + " seed " + std::to_string(seed));
            RandomGenerator::seed(std::uint64_t(seed));
            ArcadeCharRig rig;
            const RandomIntGap gap(0, 60);
            for (int i = 0; i < 3; ++i) {
                if (kind == "arcadeHunter01") {
                    rig.join(table.bee(*rig.game, rig.insects, gap));
                } else {
                    rig.join(table.prey.at(byName.at(kind))(*rig.game, rig.insects, gap));
                }
            }
            const int before = Math2::randomIntRange(0, 900);
            for (int i = 0; i < before; ++i) {
                play(rig);
                rig.pass();
            }
            tellAllToLeave(rig);
            int passes = 0;
            while (!rig.empty() && passes < kLeaveBound) {
                play(rig);
                tellAllToLeave(rig);  // catches while ending send the stage's end again
                rig.pass();
                ++passes;
            }
            ASSERT_TRUE(rig.empty()) << "still on the scene after " << kLeaveBound << " passes: "
                                     << rig.game->hunts.size() << " prey, " << rig.game->hunters.size() << " bees";
        }
    }
}

TEST(ArcadeStageEnd, AnAsleepCharacterLeavesAtOnceAndAMarkedOneAtItsNextDeath) {
    RandomGenerator::seed(23);
    ArcadeCharRig rig;
    const auto& table = ArcadeCharacterFactory::standard();
    auto asleep = rig.join(table.prey.at(PreyKind::Afly01)(*rig.game, rig.insects, RandomIntGap(500, 501)));
    auto flying = rig.join(table.prey.at(PreyKind::Afly01)(*rig.game, rig.insects, RandomIntGap(0, 1)));
    rig.passes(3);
    ASSERT_EQ(flying->liveMode, LiveModes::FLYING);
    tellAllToLeave(rig);
    EXPECT_EQ(rig.game->hunts.size(), 1u);
    EXPECT_EQ(rig.game->flysHolder->numChildren(), 1);
    EXPECT_EQ(flying->liveMode, LiveModes::FLYING) << "a marked fly finishes its life";
    flying->dead();  // caught
    EXPECT_TRUE(rig.empty()) << "no sleep and no birth after a marked fly's death";
}

// The fruit fly's leg ends when its time is up, even when its bounds never hold its point,
// and its escape never runs past the end of its curve.
TEST(ArcadeStageEnd, TheFruitFlysLegsEndWhenTheirTimeIsUp) {
    RandomGenerator::seed(29);
    ArcadeCharRig rig;
    auto fly = rig.join(std::make_shared<Afly03>(*rig.game, rig.insects, RandomIntGap(0, 1)));
    rig.passes(2);
    ASSERT_EQ(fly->liveMode, LiveModes::FLYING);
    const int legPasses = int(std::ceil(fly->flight.duration / Afly03::timeupper()));
    int passes = 0;
    while (fly->liveMode == LiveModes::FLYING && passes <= legPasses + 2) {
        rig.pass();
        ++passes;
    }
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING) << "the crossing ends by " << legPasses << " passes";
    rig.passes(3);
    ASSERT_EQ(fly->liveMode, LiveModes::FLYING);
    rig.passes(20);
    fly->toEscape();
    for (passes = 0; fly->liveMode == LiveModes::ESCAPING && passes < 200; ++passes) {
        rig.pass();
        ASSERT_TRUE(std::isfinite(fly->x()) && std::isfinite(fly->y()));
    }
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    EXPECT_LE(passes, int(std::ceil(1 / Afly03::timeupper())) + 2);
}

// A fruit dropped just below the head line at speed 6 swings about its point and never
// gets within 8 of it; it lands where it is once it stops closing in, and costs its life.
TEST(ArcadeStageEnd, AFruitThatStopsClosingInLandsForItsLife) {
    RandomGenerator::seed(31);
    ArcadeCharRig rig;
    auto fruit = std::make_shared<Afly03Shit>(rig.insects->getTexture("av06fruit1"), *rig.game);
    fruit->fall.speed = 6;
    fruit->place(300, 525);
    rig.join(fruit);
    int passes = 0;
    while (!rig.empty() && passes < 2000) {
        rig.pass();
        ++passes;
    }
    EXPECT_TRUE(rig.empty());
    EXPECT_LE(passes, Falling::kMaxPasses);
    EXPECT_EQ(rig.game->lives.size(), 1u);
    // A stage's end does not take a falling fruit away, nor does a touch.
    auto other = std::make_shared<Afly03Shit>(rig.insects->getTexture("av06fruit2"), *rig.game);
    other->place(300, 200);
    rig.join(other);
    other->goAndRemove();
    other->toEscape();
    EXPECT_EQ(rig.game->hunts.size(), 1u);
}

// Stung at the origin before its first birth, a bee has no crossing to go on with: it goes
// to sleep after its sting, so a stage's end takes it at once.
TEST(ArcadeStageEnd, ABeeStungBeforeItsBirthGoesToSleep) {
    RandomGenerator::seed(37);
    ArcadeCharRig rig;
    auto bee = rig.join(std::make_shared<ArcadeHunter01>(*rig.game, rig.insects, RandomIntGap(5000, 5000)));
    bee->sting({10, 10, 20, 20});
    EXPECT_EQ(rig.game->lives.size(), 1u);
    for (int i = 0; i < 200 && bee->liveMode == LiveModes::ATTACK; ++i) rig.pass();
    EXPECT_EQ(bee->liveMode, LiveModes::SLEEPING);
    tellAllToLeave(rig);
    EXPECT_TRUE(rig.empty());
}

// A gold fly crossing a strip of the scene that the screen does not show never meets the
// visible area; it sleeps once it is well beyond the far side, and frees the bonus.
TEST(ArcadeStageEnd, AGoldFlyThatNeverMetTheViewSleepsAndFreesItsBonus) {
    RandomGenerator::seed(41);
    ArcadeCharRig rig;
    rig.game->displayArea = {0, 200, 1136, 400};
    rig.game->gameData->flyBornPlaces = {Line(-200, 50, -100, 50), Line(1286, 50, 1236, 50)};
    auto fly = rig.join(std::make_shared<AGoldFly>(*rig.game, rig.insects, RandomIntGap(0, 1)));
    rig.passes(2);
    ASSERT_EQ(fly->liveMode, LiveModes::FLYING);
    EXPECT_TRUE(rig.game->onBonus);
    int passes = 0;
    while (fly->liveMode == LiveModes::FLYING && passes < 1000) {
        rig.pass();
        ++passes;
    }
    EXPECT_FALSE(fly->inside);
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    EXPECT_LT(passes, 400);
    EXPECT_FALSE(rig.game->onBonus);
}
