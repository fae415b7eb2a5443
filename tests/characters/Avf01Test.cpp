/*
 * Steps Avf01 flies through sleep, birth, flight, landing, escape, capture and disposal, one rig
 * pass at a time, and checks their mode, timing and target. flyIn puts a sleeping fly on the
 * layer, and runUntil passes frames until it reaches a wanted mode. Tests that need a certain
 * situation call born() themselves and then overwrite the target. Flies on one rig share the
 * layer's placePoints, whose full flag tells whether a landing place is held. Random draws come
 * from one global generator, so a test that depends on a seed sets it after building the rig and
 * before flyIn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/avf01/Avf01.hpp"
#include "platform/display/Image.hpp"
#include "tarnkit/math/EaseMove.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/characters/CharRig.hpp"

namespace {

// No sound is found under this id in the rig, so a request to play it shows up as this log line,
// and counting the line counts the requests.
const std::string kBuzz = "There is no sound id:sounds/fx/fly01.mp3";
const std::string kEscape = "There is no sound id:sounds/fx/fly01_escaping.mp3";

std::shared_ptr<Avf01> flyIn(chartest::CharRig& rig, bool landable = false) {
    auto fly = rig.join(std::make_shared<Avf01>(*rig.layer, rig.flyAtlas));
    fly->landable = landable;
    fly->start();
    fly->addToJugler();
    return fly;
}

// Runs passes until the fly is in `mode` (false if it never was within `limit`).
bool runUntil(chartest::CharRig& rig, const Avf01& fly, const std::string& mode, int limit) {
    // The mode is read before each pass, so a fly already in the wanted mode costs no pass. The
    // check after the loop covers the last pass: with limit 200 the mode is read up to 201 times.
    for (int i = 0; i < limit; ++i) {
        if (fly.liveMode == mode) return true;
        rig.pass();
    }
    return fly.liveMode == mode;
}

// A seed whose first birth of a landable fly heads for a landing place (or, with
// `landing` false, crosses).
std::uint64_t seedWhoseFlyLands(bool landing) {
    // The loop has no upper limit and relies on some seed giving the wanted first flight. A test
    // that reuses the seed must repeat the same order (rig, seed, flyIn, wait for FLYING), or the
    // draws no longer match the ones found here.
    for (std::uint64_t seed = 1;; ++seed) {
        chartest::CharRig rig;
        RandomGenerator::seed(seed);
        auto fly = flyIn(rig, true);
        runUntil(rig, *fly, LiveModes::FLYING, 200);
        if (fly->target().toLand == landing) return seed;
    }
}

TEST(Avf01, SleepsAtTheLeftLineFirstThenCrossesToTheOther) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        chartest::CharRig rig;
        RandomGenerator::seed(seed);
        auto fly = flyIn(rig);
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        EXPECT_FALSE(fly->visible());
        EXPECT_LE(fly->x(), -99);
        EXPECT_GE(fly->bornTime, 15);
        EXPECT_LE(fly->bornTime, 99);
        const int wait = fly->bornTime;
        // Birth comes on the pass after the count has gone beyond bornTime. With bornTime 15 the
        // fly still sleeps after 16 passes and flies after the 17th.
        rig.passes(wait + 1);
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        rig.pass();
        ASSERT_EQ(fly->liveMode, LiveModes::FLYING) << seed;
        EXPECT_TRUE(fly->visible());
        EXPECT_TRUE(fly->flyingMc->isPlaying());
        EXPECT_EQ(rig.logged(kBuzz), 1);
        // Born on one line, heading for the other, faced that way, at a crossing duration.
        const bool bornLeft = fly->x() < 0;
        // A target left of the scene has a negative x, so the signs of position and target must
        // differ: born at the left, the fly heads for a positive x.
        EXPECT_EQ(fly->target().x < 0, !bornLeft);
        EXPECT_EQ(fly->direction, bornLeft ? "right" : "left");
        EXPECT_EQ(fly->flyingMc->scaleX(), bornLeft ? 1 : -1);
        EXPECT_GE(fly->speed, 3000);
        EXPECT_LT(fly->speed, 6000);
        EXPECT_EQ(fly->easing, EaseMove::linearTween);
        // A plain fly is either full size or drawn a little smaller, from 0.85 up to but not
        // including 1.
        EXPECT_TRUE(fly->scaleX() == 1 || (fly->scaleX() >= 0.85 && fly->scaleX() < 1));
    }
}

TEST(Avf01, ACrossingEndsInSleepOnTheUpdateItArrivesWithoutCountingIt) {
    std::set<int> lengths;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        chartest::CharRig rig;
        RandomGenerator::seed(seed);
        auto fly = flyIn(rig);
        ASSERT_TRUE(runUntil(rig, *fly, LiveModes::FLYING, 200));
        int flight = 0;
        // The cap of 1000 passes turns a flight that never ends into a failed assertion instead of
        // a hanging test.
        while (fly->liveMode == LiveModes::FLYING && flight < 1000) {
            rig.pass();
            ++flight;
        }
        ASSERT_EQ(fly->liveMode, LiveModes::SLEEPING) << seed;
        // The pass that ends the flight also resets the count and adds nothing to it, so the next
        // sleep starts from 0.
        EXPECT_EQ(fly->t, 0);
        EXPECT_FALSE(fly->visible());
        // Asleep again at a point of the line it was born on, outside the scene.
        EXPECT_TRUE(fly->x() < -98 || fly->x() > 1236);
        lengths.insert(flight);
    }
    // The set is sorted, so its first element is the shortest flight of the hundred seeds and its
    // last the longest.
    EXPECT_GE(*lengths.begin(), 150);
    EXPECT_LE(*lengths.rbegin(), 300);
}

TEST(Avf01, ALandableFlyLandsOnAFreePlaceAtItsScaleWithoutSnapping) {
    const std::uint64_t seed = seedWhoseFlyLands(true);
    chartest::CharRig rig;
    RandomGenerator::seed(seed);
    auto fly = flyIn(rig, true);
    runUntil(rig, *fly, LiveModes::FLYING, 200);
    const FlyingTarget goal = fly->target();
    // The place is held by reference while the goal above is a copy: the later reads of place.full
    // see the landing, and the goal stays what it was at birth.
    const PlacePoint& place = rig.layer->gameData->placePoints[std::size_t(goal.landIndex)];
    EXPECT_EQ(fly->scaleX(), place.zscale);
    EXPECT_EQ(fly->easing, EaseMove::easeQuadOut);
    EXPECT_GE(fly->speed, 2000);
    EXPECT_LT(fly->speed, 3000);
    EXPECT_FALSE(place.full);  // choosing a place does not take it

    ASSERT_TRUE(runUntil(rig, *fly, LiveModes::LANDED, 400));
    EXPECT_TRUE(place.full);
    EXPECT_FALSE(fly->flyingMc->visible());
    EXPECT_TRUE(fly->landedMc->visible());
    EXPECT_TRUE(fly->landedMc->isPlaying());
    // The fly stops where it is once the target lies within a middle box of 15 percent of its
    // size, 7.5 percent to either side. A fly 40 wide may thus rest up to 3 away from the point.
    // The 1e-9 allows for rounding.
    EXPECT_LE(std::abs(fly->x() - goal.x), fly->width() * 0.075 + 1e-9);
    EXPECT_LE(std::abs(fly->y() - goal.y), fly->height() * 0.075 + 1e-9);
    // It stays, counting, until something happens to it.
    rig.passes(500);
    EXPECT_EQ(fly->liveMode, LiveModes::LANDED);
    EXPECT_EQ(fly->mark(), 30);
}

TEST(Avf01, WithEveryPlaceTakenALandableFlyCrossesInstead) {
    const std::uint64_t seed = seedWhoseFlyLands(true);
    chartest::CharRig rig;
    // Filling the places before seeding leaves the draws as they were when the seed was found, so
    // the full places are what turns the landing into a crossing.
    for (auto& place : rig.layer->gameData->placePoints) place.full = true;
    RandomGenerator::seed(seed);
    auto fly = flyIn(rig, true);
    runUntil(rig, *fly, LiveModes::FLYING, 200);
    EXPECT_FALSE(fly->target().toLand);
    EXPECT_EQ(fly->target().x < 0, fly->x() > 0);
}

TEST(Avf01, TheSecondFlyToReachAPlaceTurnsAwayAndLeaves) {
    chartest::CharRig rig;
    auto first = flyIn(rig, true);
    auto second = flyIn(rig, true);
    const PlacePoint& place = rig.layer->gameData->placePoints[1];
    double startX = place.x + 200;  // the second starts further from the place
    for (auto& fly : {first, second}) {
        // born() picks its own target, easing and speed, so the values below must be set after it.
        // The first fly starts 200 to the right of the place and the second 600, with equal speed,
        // which makes the first arrive first.
        fly->born();
        fly->setX(startX);
        fly->setY(place.y - 200);
        fly->target(FlyingTarget(place.x, place.y, true, 1));
        fly->easing = EaseMove::easeQuadOut;
        fly->speed = 2500;
        startX += 400;
    }
    ASSERT_TRUE(runUntil(rig, *first, LiveModes::LANDED, 400));
    EXPECT_EQ(second->liveMode, LiveModes::FLYING);
    int guard = 0;
    while (second->target().toLand && guard++ < 400) rig.pass();
    ASSERT_FALSE(second->target().toLand);
    EXPECT_EQ(second->liveMode, LiveModes::FLYING);
    // Turning away draws a new duration from the crossing range but keeps the easing of the
    // landing flight.
    EXPECT_EQ(second->easing, EaseMove::easeQuadOut);
    EXPECT_GE(second->speed, 3000);
    EXPECT_LT(second->speed, 6000);
    EXPECT_TRUE(second->target().x < -98 || second->target().x > 1236);
    EXPECT_TRUE(runUntil(rig, *second, LiveModes::SLEEPING, 600));
    EXPECT_EQ(first->liveMode, LiveModes::LANDED);
}

TEST(Avf01, AScaredLandedFlyFreesItsPlaceAtOnceAndFleesWithTheEscapeSound) {
    chartest::CharRig rig;
    auto fly = flyIn(rig, true);
    const PlacePoint& place = rig.layer->gameData->placePoints[2];
    fly->born();
    fly->target(FlyingTarget(place.x, place.y, true, 2));
    ASSERT_TRUE(runUntil(rig, *fly, LiveModes::LANDED, 400));
    ASSERT_TRUE(place.full);

    fly->toEscape();
    // Fleeing frees the place within toEscape() itself, unlike a catch, after which the place
    // stays full until the next birth.
    EXPECT_FALSE(place.full);
    EXPECT_EQ(fly->liveMode, LiveModes::ESCAPING);
    EXPECT_EQ(fly->easing, EaseMove::circEaseOut);
    EXPECT_GE(fly->speed, 1000);
    EXPECT_LT(fly->speed, 1200);
    EXPECT_FALSE(fly->canCatchMe());
    EXPECT_EQ(fly->mark(), 30);
    EXPECT_EQ(rig.logged(kEscape), 1);
    // Touched again while fleeing: a new exit and duration, silently.
    rig.pass();
    // The pass before this second call matters: without it, t at 0 could be left over from the
    // first call.
    fly->toEscape();
    EXPECT_EQ(fly->t, 0);
    EXPECT_EQ(rig.logged(kEscape), 1);
    EXPECT_TRUE(runUntil(rig, *fly, LiveModes::SLEEPING, 300));
}

TEST(Avf01, ACatchOnAPlaceKeepsItTakenUntilTheFlysNextBirth) {
    chartest::CharRig rig;
    auto fly = flyIn(rig, true);
    PlacePoint& place = rig.layer->gameData->placePoints[0];
    fly->born();
    fly->target(FlyingTarget(place.x, place.y, true, 0));
    ASSERT_TRUE(runUntil(rig, *fly, LiveModes::LANDED, 400));
    EXPECT_TRUE(fly->canCatchMe());
    EXPECT_EQ(fly->mark(), 30);
    fly->dead();  // caught
    EXPECT_TRUE(place.full);
    ASSERT_TRUE(runUntil(rig, *fly, LiveModes::FLYING, 200));
    // Freed before the new target was chosen, so only a new landing on it takes it again.
    EXPECT_EQ(place.full, false);
    // -1 stands for holding no place. The fly may have chosen a place again at this birth, but
    // choosing takes nothing until it lands.
    EXPECT_EQ(fly->landedPlace(), -1);
}

TEST(Avf01, AFlyCaughtOnItsWayToAPlaceFreesNoPlaceAnotherFlyHolds) {
    chartest::CharRig rig;
    auto sitter = flyIn(rig, true);
    auto comer = flyIn(rig, true);
    PlacePoint& place = rig.layer->gameData->placePoints[3];
    sitter->born();
    sitter->target(FlyingTarget(place.x, place.y, true, 3));
    ASSERT_TRUE(runUntil(rig, *sitter, LiveModes::LANDED, 400));
    // The other fly heads for the same place and is caught before it gets there.
    comer->born();
    comer->target(FlyingTarget(place.x, place.y, true, 3));
    rig.pass();
    comer->dead();
    ASSERT_TRUE(runUntil(rig, *comer, LiveModes::FLYING, 200));
    // The comer's new birth may free a place it had landed on, not one it was merely heading for.
    // Otherwise the sitter's place would be offered to others while still occupied.
    EXPECT_TRUE(place.full);
    EXPECT_EQ(sitter->liveMode, LiveModes::LANDED);
}

TEST(Avf01, WorthAndCatchabilityByMode) {
    chartest::CharRig rig;
    auto fly = flyIn(rig);
    struct Case {
        std::string mode;
        int mark;
        bool catchable;
    } cases[] = {{LiveModes::FLYING, 35, true},
                 {LiveModes::LANDED, 30, true},
                 {LiveModes::SLEEPING, 30, true},
                 {LiveModes::ESCAPING, 30, false}};
    // The mode is set directly, without flying there. A sleeping fly also answers true to
    // canCatchMe(), so that answer alone does not tell whether a fly is in the scene.
    for (const auto& c : cases) {
        fly->liveMode = c.mode;
        EXPECT_EQ(fly->mark(), c.mark) << c.mode;
        EXPECT_EQ(fly->canCatchMe(), c.catchable) << c.mode;
    }
    EXPECT_EQ(fly->getCapturedTexture(), rig.flyAtlas->getTexture("fly01_captured"));
}

TEST(Avf01, ASleepingFlyIgnoresTheTongue) {
    chartest::CharRig rig;
    auto fly = flyIn(rig);
    const double x = fly->x();
    fly->toEscape();
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    EXPECT_EQ(fly->x(), x);
    EXPECT_EQ(rig.logged(kEscape), 0);
}

TEST(Avf01, OnceThePartIsWonNoFlyIsBornAgainAndFlightsEndInSleep) {
    chartest::CharRig rig;
    auto flying = flyIn(rig);
    auto sleeping = flyIn(rig);
    flying->born();
    rig.layer->completed = true;
    // Six hundred passes outlast both the longest wait, 99, and a crossing of about 300, so the
    // sleeper has been due for birth long before the end.
    rig.passes(600);
    EXPECT_EQ(flying->liveMode, LiveModes::SLEEPING);
    EXPECT_EQ(sleeping->liveMode, LiveModes::SLEEPING);
    EXPECT_FALSE(sleeping->visible());
    // The sleeper goes on counting past its birth time; completed withholds the birth, not the
    // count.
    EXPECT_GT(sleeping->t, sleeping->bornTime);
}

TEST(Avf01, AFlightWhoseBoundsMissItsPointEndsWhenItsTimeIsUp) {
    // Bounds off-centre: a picture hanging far below the fly, so the shrunk box never
    // holds the target.
    chartest::CharRig rig;
    auto fly = flyIn(rig);
    auto weight = std::make_shared<display::Image>(display::Texture::empty(20, 20));
    // The child reaches down to 620, so the middle of the bounds lies some 300 below the fly,
    // while a box of 15 percent of that height extends only about 47 up and down from there.
    weight->setY(600);
    fly->addChild(weight);
    fly->born();
    // Set after born(), which draws its own speed. Speed acts as the flight's time limit in
    // passes, so 400 must end it by pass 401.
    fly->speed = 400;
    int flight = 0;
    while (fly->liveMode == LiveModes::FLYING && flight < 2000) {
        rig.pass();
        ++flight;
    }
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    EXPECT_LE(flight, 401);
    EXPECT_TRUE(std::isfinite(fly->x()) && std::isfinite(fly->y()));
}

TEST(Avf01, NoFlyFliesOrHoversForEver) {
    // Over many seeds, every flight of a landable or plain fly, scared at a random
    // moment or not, ends asleep or landed within a bound, and a landed fly that is
    // scared is asleep again soon after.
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        chartest::CharRig rig;
        RandomGenerator::seed(seed);
        auto fly = flyIn(rig, seed % 2 == 0);
        // Every third seed gives a scare: seed 9 at pass 9, seed 123 at pass 3. The others get -1,
        // which the flight counter never equals.
        const int scareAt = int(seed % 3 == 0 ? seed % 120 : -1);
        for (int life = 0; life < 3; ++life) {
            ASSERT_TRUE(runUntil(rig, *fly, LiveModes::FLYING, 200)) << seed;
            int flight = 0;
            while ((fly->liveMode == LiveModes::FLYING || fly->liveMode == LiveModes::ESCAPING) && flight < 700) {
                if (flight == scareAt) fly->toEscape();
                rig.pass();
                ++flight;
            }
            ASSERT_LT(flight, 700) << seed << " life " << life;
            if (fly->liveMode == LiveModes::LANDED) {
                rig.passes(5);
                // A landed fly stays until disturbed, so without this scare the next life would
                // wait for FLYING in vain.
                fly->toEscape();
                ASSERT_TRUE(runUntil(rig, *fly, LiveModes::SLEEPING, 300)) << seed;
            }
        }
    }
}

TEST(Avf01, DisposalTakesItsClipsOffTheClockAndItsStepOutOfTheList) {
    chartest::CharRig rig;
    auto fly = flyIn(rig);
    ASSERT_TRUE(rig.stage->juggler().contains(fly->flyingMc));
    ASSERT_TRUE(fly->inUpdates());
    // The local pointer keeps the fly alive after its removal, so its clips can still be looked up
    // on the juggler.
    rig.layer->flysHolder->removeChild(fly, true);
    EXPECT_FALSE(rig.stage->juggler().contains(fly->flyingMc));
    EXPECT_FALSE(rig.stage->juggler().contains(fly->landedMc));
    EXPECT_EQ(rig.layer->updates.length(), 0);
    EXPECT_EQ(rig.logged("::[Avf01]- dispose"), 1);
}

}  // namespace
