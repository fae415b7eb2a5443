// Each arcade kind's machine: a full first wait, its birth, its worth and what a touch
// costs; the blood-sucker's meal, the fruit fly's two drops, the split and its pieces, the
// one bonus carrier, the bee's sting.
#include <gtest/gtest.h>

#include <cmath>

#include "game/arcade/level/stage/ArcadeCharacterFactory.hpp"
#include "game/arcade/level/stage/StoryStage.hpp"
#include "game/arcade/library/afly02/Afly02.hpp"
#include "game/arcade/library/afly03/Afly03.hpp"
#include "game/arcade/library/afly03/Afly03Shit.hpp"
#include "game/arcade/library/afly04/Afly04.hpp"
#include "game/arcade/library/afly04/Afly04_part.hpp"
#include "game/arcade/library/agoldfly/AGoldFly.hpp"
#include "game/arcade/library/hunters/hunterA/ArcadeHunter01.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/arcadechars/ArcadeCharRig.hpp"

using arcadechars::ArcadeCharRig;

namespace {
// The kind by its name in the schedule ("afly01" ...).
std::shared_ptr<ArcadeHuntChar> buildKind(ArcadeCharRig& rig, const std::string& kind, RandomIntGap gap) {
    // The name finds the schedule's column and the column's kind finds the factory entry, so a
    // kind is built here through the standard table and not by its class.
    const auto& table = ArcadeCharacterFactory::standard();
    for (const StoryStage::Column& column : StoryStage::kPrey)
        if (kind == column.name) return rig.join(table.prey.at(column.kind)(*rig.game, rig.insects, gap));
    // ADD_FAILURE records the failure without returning, so this non-void function can still hand
    // back null.
    ADD_FAILURE() << "no kind " << kind;
    return nullptr;
}
}  // namespace

// The gap (10, 11) gives a wait of 10. Eleven passes leave the fly asleep, and the twelfth wakes
// it and makes it visible.
TEST(ArcadeKinds, EachSleepsAFullWaitThenFliesWithItsWorth) {
    struct Case {
        std::string kind;
        int worth;  // the fruit fly adds its fruit's
        bool catchable;
    };
    for (const Case& c : {Case{"afly01", 25, true}, Case{"aGoldFly", 10, true}, Case{"afly02", 40, true},
                          Case{"afly03", 10, true}, Case{"afly04", 20, false}}) {
        SCOPED_TRACE(c.kind);
        // Seeded inside the loop, so each kind starts from the same random sequence whatever its
        // place in the list.
        RandomGenerator::seed(7);
        ArcadeCharRig rig;
        auto fly = buildKind(rig, c.kind, RandomIntGap(10, 11));
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        EXPECT_FALSE(fly->visible());
        EXPECT_LT(fly->x(), 0) << "asleep on the left line, out of sight";
        EXPECT_FALSE(fly->canCatchMe());
        rig.passes(11);
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING) << "the wait of 10 is not over on the 11th pass";
        rig.pass();
        EXPECT_EQ(fly->liveMode, LiveModes::FLYING);
        EXPECT_TRUE(fly->visible());
        // The fruit fly's worth is 10 plus the mark of its current fruit. The index is read from
        // the fly after it wakes, so the sum follows whichever fruit it carries.
        int worth = c.worth;
        if (auto* fruitFly = dynamic_cast<Afly03*>(fly.get()))
            worth += Afly03::fruits[std::size_t(fruitFly->currentFruitIndex)].mark;
        EXPECT_EQ(fly->mark(), worth);
        rig.passes(5);
        // For afly04 this is more than a query: as the split test below shows, asking a flying one
        // can split it and put it to sleep.
        EXPECT_EQ(fly->canCatchMe(), c.catchable);
        // A dead fly goes back to sleep, whereas a dead piece or fruit in the later tests leaves
        // the hunts list.
        fly->dead();
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    }
}

// The game's lives list grows by one entry per life lost, so its size is the cost and not what
// remains. The last two kinds cost nothing because a touch makes afly02 dash and afly03 drop
// fruit.
TEST(ArcadeKinds, AnEscapeCostsOneLifeHoweverOftenTouched) {
    struct Case {
        std::string kind;
        int lives;
    };
    for (const Case& c : {Case{"afly01", 1}, Case{"afly04", 1}, Case{"aGoldFly", 1}, Case{"afly02", 0},
                          Case{"afly03", 0}}) {
        SCOPED_TRACE(c.kind);
        RandomGenerator::seed(11);
        ArcadeCharRig rig;
        auto fly = buildKind(rig, c.kind, RandomIntGap(0, 1));
        fly->toEscape();
        EXPECT_TRUE(rig.game->lives.empty()) << "asleep, a touch does nothing";
        rig.passes(3);
        ASSERT_EQ(fly->liveMode, LiveModes::FLYING);
        // A pass follows each touch, so the repeats come in later frames too and the single charge
        // must hold across them.
        for (int i = 0; i < 4; ++i) {
            fly->toEscape();
            rig.pass();
        }
        EXPECT_EQ(int(rig.game->lives.size()), c.lives);
    }
}

// Both runs bring the fly to the head in the same way. With one potion it is spent and the fly
// escapes without a stupor; with none the fly feeds.
TEST(ArcadeBloodSucker, FeedsOnTheFrogUnlessAPotionDrivesItOff) {
    for (const int potions : {0, 1}) {
        SCOPED_TRACE(potions);
        RandomGenerator::seed(3);
        ArcadeCharRig rig;
        rig.hud->potions["potionfly"] = potions;
        auto fly = rig.join(std::make_shared<Afly02>(*rig.game, RandomIntGap(0, 1)));
        rig.passes(3);
        ASSERT_EQ(fly->liveMode, LiveModes::FLYING);
        // Its eighth point reached: it dives at the head.
        fly->attackToCounter = 7;
        fly->setX(fly->target().x);
        fly->setY(fly->target().y);
        rig.pass();
        ASSERT_TRUE(fly->target().toAttack);
        EXPECT_EQ(fly->target().y, 535);
        // The same shortcut completes the dive, so the next pass decides between feeding and being
        // driven off.
        fly->setX(fly->target().x);
        fly->setY(fly->target().y);
        rig.pass();
        if (potions) {
            EXPECT_EQ(rig.hud->potions["potionfly"], 0);
            EXPECT_EQ(fly->liveMode, LiveModes::ESCAPING);
            EXPECT_TRUE(rig.game->stupors.empty());
            continue;
        }
        ASSERT_EQ(fly->liveMode, LiveModes::FEEDING);
        EXPECT_EQ(rig.game->stupors, std::vector<int>{100});
        EXPECT_FALSE(fly->canCatchMe());
        std::vector<int> drainedAt;
        // The limit of 130 ends the loop even if the fly never leaves; the check of the mode after
        // the loop then fails.
        for (int pass = 1; pass <= 130 && fly->liveMode == LiveModes::FEEDING; ++pass) {
            // Comparing the list's size around the pass ties each drain to its pass number.
            const std::size_t before = rig.game->drains.size();
            rig.pass();
            if (rig.game->drains.size() > before) drainedAt.push_back(pass);
            if (fly->liveMode != LiveModes::FEEDING) {
                EXPECT_EQ(pass, 124) << "it leaves on its 124th feeding pass";
            }
        }
        // Drains come 31 passes apart: 31, 62, 93. The next multiple, 124, is the pass on which it
        // leaves, so there is no fourth drain and the meal takes 3 x 30 = 90.
        EXPECT_EQ(drainedAt, (std::vector<int>{31, 62, 93}));
        EXPECT_EQ(rig.game->drains, (std::vector<int>{30, 30, 30}));
        EXPECT_EQ(fly->liveMode, LiveModes::ESCAPING);
        EXPECT_TRUE(rig.game->lives.empty());
    }
}

TEST(ArcadeBloodSucker, DashesThreeTimesAndLeavesAtTheFourthTouch) {
    RandomGenerator::seed(5);
    ArcadeCharRig rig;
    auto fly = rig.join(std::make_shared<Afly02>(*rig.game, RandomIntGap(0, 1)));
    rig.passes(3);
    // Each round touches twice but counts once, because the second touch falls within the dash.
    // Reaching the target ends the dash and makes the fly ready for the next touch.
    for (int dash = 1; dash <= 3; ++dash) {
        fly->toEscape();
        EXPECT_EQ(fly->speed(), Afly02::kDashSpeed);
        fly->toEscape();  // during a dash: nothing
        EXPECT_EQ(fly->escapeCounter, dash);
        EXPECT_TRUE(fly->canCatchMe()) << "a dashing fly can be caught";
        fly->setX(fly->target().x);
        fly->setY(fly->target().y);
        rig.pass();
        EXPECT_NE(fly->speed(), Afly02::kDashSpeed);
    }
    EXPECT_EQ(fly->attackToCounter, 0) << "dashes do not count toward the dive";
    // With three dashes used up, this touch sends the fly out of the scene, and from then on it
    // can't be caught.
    fly->toEscape();
    EXPECT_EQ(fly->liveMode, LiveModes::ESCAPING);
    EXPECT_TRUE(fly->target().toOut);
    EXPECT_FALSE(fly->canCatchMe());
}

TEST(ArcadeFruitFly, ATouchDropsTwoFruitsSixPassesApartAndALandingFruitCostsALife) {
    RandomGenerator::seed(9);
    ArcadeCharRig rig;
    auto fly = rig.join(std::make_shared<Afly03>(*rig.game, rig.insects, RandomIntGap(0, 1)));
    rig.passes(40);
    ASSERT_EQ(fly->liveMode, LiveModes::FLYING);
    // Read before the touch, to be compared with the marks of both fruits once they have fallen.
    const int fruitMark = Afly03::fruits[std::size_t(fly->currentFruitIndex)].mark;
    fly->toEscape();
    // The first fruit joins the hunts at the touch itself, with no pass run: the fly is entry 0
    // and the fruit entry 1.
    EXPECT_EQ(rig.game->hunts.size(), 2u);
    EXPECT_FALSE(fly->canCatchMe());
    int secondAt = 0;
    for (int pass = 1; pass <= 10; ++pass) {
        // Touching again before each pass shows that further touches neither hurry the second
        // fruit nor add a third.
        fly->toEscape();
        rig.pass();
        if (!secondAt && rig.game->hunts.size() == 3) secondAt = pass;
    }
    // The first pass runs in the touch's own frame: the second fruit falls six frames later.
    EXPECT_EQ(secondAt, 7);
    ASSERT_EQ(rig.game->hunts.size(), 3u) << "two fruits, however many touches";
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(rig.game->hunts[std::size_t(i)]->mark(), fruitMark);
        EXPECT_TRUE(rig.game->hunts[std::size_t(i)]->canCatchMe());
    }
    // One is caught on the way, the other lands inside the scene.
    rig.game->hunts[1]->dead();
    EXPECT_EQ(rig.game->hunts.size(), 2u);
    EXPECT_TRUE(rig.game->lives.empty()) << "a caught fruit costs nothing";
    // Runs until the fly alone is left, with 1100 passes as the limit for a fruit that never
    // lands.
    for (int i = 0; i < 1100 && rig.game->hunts.size() > 1; ++i) rig.pass();
    EXPECT_EQ(rig.game->hunts.size(), 1u);
    EXPECT_EQ(rig.game->lives.size(), 1u) << "the fruit that landed in view";
}

TEST(ArcadeSplitFly, SplitsIntoThreePiecesImmuneForTwentyPassesThenWorth35) {
    RandomGenerator::seed(13);
    ArcadeCharRig rig;
    auto fly = rig.join(std::make_shared<Afly04>(*rig.game, rig.insects, RandomIntGap(0, 1)));
    rig.passes(60);
    ASSERT_EQ(fly->liveMode, LiveModes::FLYING);
    // The question itself splits the fly: it answers false, puts the fly to sleep and adds three
    // pieces behind it in the hunts, 1 + 3 = 4.
    EXPECT_FALSE(fly->canCatchMe());
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    ASSERT_EQ(rig.game->hunts.size(), 4u);
    EXPECT_EQ(rig.game->flysHolder->numChildren(), 4);
    auto piece = std::dynamic_pointer_cast<Afly04_part>(rig.game->hunts[1]);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->mark(), 35);
    EXPECT_DOUBLE_EQ(piece->scaleX(), 0.6);
    // The piece still refuses after 19 passes and can be caught after the 20th.
    rig.passes(19);
    EXPECT_FALSE(piece->canCatchMe());
    rig.pass();
    EXPECT_TRUE(piece->canCatchMe());
    // A touched piece leaves at 50 and costs nothing; a caught one is gone.
    auto other = std::dynamic_pointer_cast<Afly04_part>(rig.game->hunts[2]);
    other->toEscape();
    EXPECT_EQ(other->speed(), Afly04_part::kLeaveSpeed);
    EXPECT_EQ(other->liveMode, LiveModes::ESCAPING);
    piece->dead();
    // Only the caught piece has left the list, 4 - 1 = 3; the touched one is still there while it
    // escapes.
    EXPECT_EQ(rig.game->hunts.size(), 3u);
    EXPECT_TRUE(rig.game->lives.empty());
}

// The game's onBonus flag is shared by the carriers. The first fly to wake takes the bonus and
// sets it, so the second flies without one.
TEST(ArcadeGoldFly, OnlyOneCarrierAtATimeAndItsGoingFreesTheBonus) {
    RandomGenerator::seed(17);
    ArcadeCharRig rig;
    auto first = rig.join(std::make_shared<AGoldFly>(*rig.game, rig.insects, RandomIntGap(0, 1)));
    auto second = rig.join(std::make_shared<AGoldFly>(*rig.game, rig.insects, RandomIntGap(0, 1)));
    rig.passes(3);
    EXPECT_FALSE(first->bonusName.empty());
    EXPECT_TRUE(second->bonusName.empty());
    EXPECT_TRUE(rig.game->onBonus);
    first->dead();
    EXPECT_FALSE(rig.game->onBonus);
    // The second fly carried nothing, so its death leaves the flag clear.
    second->dead();
    EXPECT_FALSE(rig.game->onBonus);
}

// The bee's gap includes its upper bound: (10, 10) gives a wait of 10, for which the flies above
// were given (10, 11). It too wakes on the twelfth pass.
TEST(ArcadeBee, StingsForALifeAndFliesOnWithInclusiveWaits) {
    RandomGenerator::seed(19);
    ArcadeCharRig rig;
    auto bee = rig.join(std::make_shared<ArcadeHunter01>(*rig.game, rig.insects, RandomIntGap(10, 10)));
    EXPECT_EQ(bee->bornTime, 10);
    EXPECT_FALSE(bee->visible()) << "it rests at the origin, unseen";
    rig.passes(11);
    EXPECT_EQ(bee->liveMode, LiveModes::SLEEPING);
    rig.pass();
    ASSERT_EQ(bee->liveMode, LiveModes::FLYING);
    EXPECT_TRUE(bee->visible());
    rig.passes(30);
    bee->sting({500, 300, 20, 20});
    EXPECT_EQ(bee->liveMode, LiveModes::ATTACK);
    // The life is charged by the sting itself, before another pass runs.
    EXPECT_EQ(rig.game->lives.size(), 1u);
    // Waits for the attack to end by itself, for at most 120 passes.
    for (int i = 0; i < 120 && bee->liveMode == LiveModes::ATTACK; ++i) rig.pass();
    EXPECT_EQ(bee->liveMode, LiveModes::FLYING) << "after its sting it flies on to the same point";
}
