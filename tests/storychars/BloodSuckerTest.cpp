// The blood-sucking flies: their wandering and dive at the head, the feeding with its
// drinks and the frog's stun, the fly potion that drives them off, their dashes, their
// worth when caught, and that every life ends.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "game/bonus/Bonus.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/avf02/Avf02.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/comonents/InGameControlVC.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/characters/CharRig.hpp"
#include "tests/storychars/StoryRig.hpp"

namespace {

const std::string kDrink = "There is no sound id:sounds/fx/dringblood.mp3";

struct Kind {
    const char* name;
    PreyKind kind;
    std::function<std::shared_ptr<Avf02>(CGameScreenLevelLayer&, RandomIntGap)> make;
    int mark;
    int drinkCost;
    int attackAfter;  // dives once its point count passes this
    int dashes;       // touches that dash before the one that sends it out
    int birthMin, birthMax, cruiseMin, cruiseMax;
};

const Kind kKinds[] = {
    {"Avf02", PreyKind::Avf02, [](CGameScreenLevelLayer& l, RandomIntGap g) { return std::make_shared<Avf02>(l, g); },
     50, 20, 6, 2, 10, 13, 10, 13},
    {"Avf02B", PreyKind::Avf02B, [](CGameScreenLevelLayer& l, RandomIntGap g) { return std::make_shared<Avf02B>(l, g); },
     60, 30, 4, 3, 10, 14, 8, 12},
};

std::shared_ptr<Avf02> flyIn(chartest::CharRig& rig, const Kind& kind, RandomIntGap gap = RandomIntGap(0, 1)) {
    auto fly = rig.join(kind.make(*rig.layer, gap));
    fly->start();
    fly->addToJugler();
    return fly;
}

TEST(BloodSucker, WandersItsPointsThenDivesAtTheHeadFeedsThreeDrinksAndLeaves) {
    for (const Kind& kind : kKinds) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::string(kind.name) + " seed " + std::to_string(seed));
            chartest::CharRig rig;
            RandomGenerator::seed(seed);
            auto fly = flyIn(rig, kind, RandomIntGap(20, 60));
            EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
            EXPECT_FALSE(fly->visible());
            EXPECT_EQ(fly->charID, "flytyp2");
            rig.passes(fly->bornTime + 1);
            EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
            rig.pass();
            ASSERT_EQ(fly->liveMode, LiveModes::FLYING);
            EXPECT_TRUE(fly->visible());
            EXPECT_TRUE(fly->canCatchMe());
            EXPECT_GE(fly->speed(), kind.birthMin);
            EXPECT_LE(fly->speed(), kind.birthMax);

            // Every point reached at cruising speed counts; the dive comes at the count's threshold.
            int lastCount = 0;
            ASSERT_GE(storytest::runUntil([&] { rig.pass(); },
                                          [&] {
                                              if (fly->attackToCounter != lastCount) {
                                                  EXPECT_EQ(fly->attackToCounter, lastCount + 1);
                                                  lastCount = fly->attackToCounter;
                                                  EXPECT_GE(fly->speed(), kind.cruiseMin);
                                                  EXPECT_LE(fly->speed(), kind.cruiseMax);
                                              }
                                              return fly->target().toAttack;
                                          },
                                          4000),
                      0);
            EXPECT_EQ(fly->attackToCounter, kind.attackAfter + 1);
            const display::Point head = rig.layer->gameData->headPosition;
            EXPECT_EQ(fly->target().x, head.x);
            EXPECT_EQ(fly->target().y, head.y + 10);

            ASSERT_GE(storytest::runUntil([&] { rig.pass(); }, [&] { return fly->liveMode == LiveModes::FEEDING; }, 400), 0);
            EXPECT_EQ(fly->x(), head.x);
            EXPECT_EQ(fly->y(), head.y + 10);
            EXPECT_EQ(rig.layer->stupors, std::vector<int>{100});
            EXPECT_FALSE(fly->canCatchMe());
            EXPECT_TRUE(fly->feedingMc->visible());
            EXPECT_FALSE(fly->flyingMc->visible());

            std::vector<int> drinks;
            int leftAt = 0;
            for (int update = 1; update <= 130 && !leftAt; ++update) {
                const int before = rig.logged(kDrink);
                rig.pass();
                if (rig.logged(kDrink) > before) drinks.push_back(update);
                if (fly->liveMode == LiveModes::ESCAPING) leftAt = update;
            }
            EXPECT_EQ(drinks, (std::vector<int>{31, 62, 93}));
            EXPECT_EQ(leftAt, 124);
            EXPECT_EQ(fly->speed(), Avf02::kDashSpeed);
            EXPECT_TRUE(fly->target().toOut);
            EXPECT_TRUE(fly->feedingMc->visible()) << "it leaves showing its feeding clip";

            ASSERT_GE(storytest::runUntil([&] { rig.pass(); }, [&] { return fly->liveMode == LiveModes::SLEEPING; }, 200), 0);
            EXPECT_FALSE(fly->visible());
        }
    }
}

// Touches that miss make it dash to a point at least 300 away at speed 50 (ignored while
// dashing); after its dashes the next touch sends it out, and a leaving fly cannot be caught.
TEST(BloodSucker, DashesOnMissedTouchesThenLeaves) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        chartest::CharRig rig;
        RandomGenerator::seed(7);
        auto fly = flyIn(rig, kind);
        ASSERT_GE(storytest::runUntil([&] { rig.pass(); }, [&] { return fly->liveMode == LiveModes::FLYING; }, 10), 0);
        fly->toEscape();  // asleep flies ignore it, flying ones dash
        for (int dash = 1; dash <= kind.dashes; ++dash) {
            if (dash > 1) fly->toEscape();
            EXPECT_EQ(fly->liveMode, LiveModes::FLYING);
            EXPECT_EQ(fly->speed(), Avf02::kDashSpeed);
            EXPECT_EQ(fly->escapeCounter, dash);
            EXPECT_GE(std::hypot(fly->target().x - fly->x(), fly->target().y - fly->y()), 300);
            fly->toEscape();
            EXPECT_EQ(fly->escapeCounter, dash) << "a dashing fly ignores touches";
            const int counted = fly->attackToCounter;
            ASSERT_GE(storytest::runUntil([&] { rig.pass(); }, [&] { return fly->speed() != Avf02::kDashSpeed; }, 200), 0);
            EXPECT_EQ(fly->attackToCounter, counted) << "a dash's end is not counted";
        }
        fly->toEscape();
        EXPECT_EQ(fly->liveMode, LiveModes::ESCAPING);
        EXPECT_TRUE(fly->target().toOut);
        EXPECT_FALSE(fly->canCatchMe());
        // Far from its exit, a leaving fly takes another exit: it never turns back into the
        // scene as an uncatchable wanderer.
        fly->setX(fly->target().x < 500 ? 2600 : -1500);
        rig.pass();
        EXPECT_EQ(fly->liveMode, LiveModes::ESCAPING);
        EXPECT_TRUE(fly->target().toOut);
        ASSERT_GE(storytest::runUntil([&] { rig.pass(); }, [&] { return fly->liveMode == LiveModes::SLEEPING; }, 300), 0);
    }
}

// No life lasts for ever: born, wandering, feeding and leaving, every fly is asleep again
// within a bound that its legs, its feeding and its way out imply.
TEST(BloodSucker, EveryLifeEndsWithinItsBound) {
    for (const Kind& kind : kKinds) {
        for (std::uint64_t seed = 100; seed < 160; ++seed) {
            chartest::CharRig rig;
            RandomGenerator::seed(seed);
            auto fly = flyIn(rig, kind);
            for (int life = 0; life < 3; ++life) {
                ASSERT_GE(storytest::runUntil([&] { rig.pass(); }, [&] { return fly->liveMode == LiveModes::FLYING; }, 10), 0);
                if (seed % 3 == 0) fly->toEscape();
                const int passes =
                    storytest::runUntil([&] { rig.pass(); }, [&] { return fly->liveMode == LiveModes::SLEEPING; }, 4000);
                ASSERT_GE(passes, 0) << kind.name << " seed " << seed << " life " << life << " mode " << fly->liveMode;
            }
        }
    }
}

class BloodSuckerInPlay : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        RandomGenerator::seed(3);
        storytest::loadBloodSuckers(rig);
        PartRoster roster;
        roster.prey = {{GetParam().kind, 1, RandomIntGap(0, 1)}};
        rig.open(roster, playtest::a1Record(), CharacterFactory::story());
        ASSERT_EQ(rig.part->hunts.size(), 1u);
        fly = std::dynamic_pointer_cast<Avf02>(rig.part->hunts[0]);
        ASSERT_TRUE(fly);
    }
    std::shared_ptr<InGameControlVC> hud() const { return rig.screen->interfaceLayer->playControl; }

    playtest::PlayRig rig;
    std::shared_ptr<Avf02> fly;
};

// Each drink costs points (below zero too) and the frog is stunned for the first 100 frames.
TEST_P(BloodSuckerInPlay, FeedingStunsTheFrogAndEachDrinkCostsPoints) {
    rig.score(10);
    ASSERT_GT(rig.passesUntil([&] { return fly->liveMode == LiveModes::FEEDING; }, 6000), 0);
    EXPECT_TRUE(rig.part->frog->damaged);
    EXPECT_EQ(rig.score(), 10);
    rig.passes(31);
    EXPECT_EQ(rig.score(), 10 - GetParam().drinkCost);
    const int stunned = rig.passesUntil([&] { return !rig.part->frog->damaged; }, 200);
    EXPECT_GE(stunned, 68);
    EXPECT_LE(stunned, 71);
    ASSERT_GT(rig.passesUntil([&] { return fly->liveMode == LiveModes::ESCAPING; }, 100), 0);
    EXPECT_EQ(rig.score(), 10 - 3 * GetParam().drinkCost);
}

// With a fly potion the fly is driven off at the head: no stun, no drink, one potion spent,
// and a second potion stays for the next life.
TEST_P(BloodSuckerInPlay, AFlyPotionDrivesItOffAtTheHead) {
    hud()->addPotion(Bonus::BONUS_POTION_FLY, false);
    hud()->addPotion(Bonus::BONUS_POTION_FLY, false);
    rig.score(100);
    ASSERT_GT(rig.passesUntil([&] { return fly->target().toAttack; }, 6000), 0);
    bool fed = false;
    ASSERT_GT(rig.passesUntil(
                  [&] {
                      fed = fed || fly->liveMode == LiveModes::FEEDING;
                      return fly->liveMode == LiveModes::ESCAPING;
                  },
                  400),
              0);
    EXPECT_FALSE(fed);
    EXPECT_TRUE(fly->protectedSteped);
    EXPECT_FALSE(rig.part->frog->damaged);
    ASSERT_GT(rig.passesUntil([&] { return fly->liveMode == LiveModes::SLEEPING; }, 300), 0);
    EXPECT_EQ(rig.score(), 100);
    EXPECT_TRUE(hud()->removePotion(Bonus::BONUS_POTION_FLY)) << "one potion per life";
    EXPECT_FALSE(hud()->removePotion(Bonus::BONUS_POTION_FLY));
}

TEST_P(BloodSuckerInPlay, CaughtInFlightItScoresItsWorthAndSleepsHidden) {
    ASSERT_GT(rig.passesUntil([&] { return fly->liveMode == LiveModes::FLYING && fly->attackToCounter >= 1; }, 3000), 0);
    rig.score(0);
    ASSERT_TRUE(storytest::catchWithTongue(rig, *fly));
    EXPECT_EQ(rig.score(), GetParam().mark);
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    EXPECT_FALSE(fly->visible());
    EXPECT_TRUE(fly->getCapturedTexture());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BloodSuckerInPlay, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
