// The dragonfly: its bobbing crossing, its look ahead for a flying prey, the chase and the
// take (the prey sleeps without a score, the dragonfly flees with its picture), a quarry
// that leaves play during the chase, its worth, and that no life lasts for ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/avf03/Avf03.hpp"
#include "game/library/charecters/avf03/Avf03_part.hpp"
#include "game/library/charecters/hunts/dragonfly/DragonFly.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/chaptera/FlyAtlas.hpp"
#include "tests/characters/CharRig.hpp"
#include "tests/storychars/StoryRig.hpp"

namespace {

// The rig has no such sound, so a request to play it leaves this line in the log; counting the
// lines counts the requests.
const std::string kAttack = "There is no sound id:sounds/fx/dragonfly_attack.mp3";
const std::string kEscape = "There is no sound id:sounds/fx/dragonfly_escape.mp3";

struct DragonRig {
    explicit DragonRig(std::uint64_t seed, RandomIntGap gap = RandomIntGap(0, 1)) {
        // Seeding comes before the dragonfly is built, so that draws made while building it repeat
        // for a given seed as well as the later ones.
        RandomGenerator::seed(seed);
        dragon = rig.join(std::make_shared<DragonFly>(*rig.layer, chaptertest::gameFlyAtlas(), gap));
        // The dragonfly takes index 0 of the prey list. The splitter case further down relies on
        // this when it reads the pieces from index 1.
        rig.layer->hunts.push_back(dragon);
        dragon->addToJugler();
    }
    // A flying test prey in the prey list, its box's top-left corner at the point.
    std::shared_ptr<playtest::TestPrey> preyAt(double x, double y) {
        auto prey = rig.join(std::make_shared<playtest::TestPrey>(*rig.layer, calls, "p"));
        prey->liveMode = LiveModes::FLYING;
        prey->placeAt(x, y);
        rig.layer->hunts.push_back(prey);
        return prey;
    }
    // Runs until the dragonfly crosses wholly inside the visible area, 300 or more from its far edge.
    void untilWhollyInside() {
        // A failed ASSERT returns from this helper only, so the calling test goes on to its own
        // checks even when the dragonfly never got inside within 400 passes.
        ASSERT_GE(storytest::runUntil([&] { rig.pass(); },
                                      [&] {
                                          const auto area = rig.layer->displayArea;
                                          // Room is measured to the edge it is flying toward. More
                                          // than 450 units leaves a margin beyond the farthest
                                          // prey placed ahead, at 401.
                                          const double room = dragon->direction == "right" ? area.right() - dragon->x()
                                                                                           : dragon->x() - area.x;
                                          return dragon->liveMode == LiveModes::FLYING &&
                                                 area.containsRect(dragon->getBounds(rig.layer.get())) && room > 450;
                                      },
                                      400),
                  0);
    }
    // Seconds become whole milliseconds. The small addend keeps a product that lands just under a
    // whole number, such as 2999.9999999, from being floored to 2999 instead of 3000.
    double clockMs() const { return std::floor(rig.stage->juggler().elapsedTime() * 1000 + 1e-6); }
    // Where the crossing dragonfly stands in the next update, which is where it looks from.
    display::Point next() const {
        // The flight gives a point on the straight path, and the bob is added to its y alone. With
        // an amplitude of 100 the offset is +100 at 0 ms and about -100 at 942 ms, as the cosine
        // repeats every 1885 ms or so. Call it before the pass it is meant to foretell, because
        // the pass moves both the flight and the clock.
        const display::Point p = dragon->flight.position();
        return {p.x, std::cos(clockMs() / 300) * dragon->moveAmlitude + p.y};
    }
    // Distance is signed along the direction of flight: at x 500 flying right, 200 gives 700 and
    // -200 gives 300; flying left, the two swap.
    double ahead(double distance) const { return next().x + (dragon->direction == "right" ? distance : -distance); }
    double level() const { return next().y; }

    chartest::CharRig rig;
    playtest::Calls calls;
    std::shared_ptr<DragonFly> dragon;
};

TEST(DragonFly, CrossesBobbingOnTheClockAndSleepsAtTheOtherLine) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        DragonRig d(seed, RandomIntGap(10, 50));
        auto& dragon = *d.dragon;
        EXPECT_EQ(dragon.liveMode, LiveModes::SLEEPING);
        EXPECT_FALSE(dragon.visible());
        // The wait ends one update after this: with a bornTime of 10 it still sleeps after 11
        // passes and flies on the 12th.
        d.rig.passes(dragon.bornTime + 1);
        EXPECT_EQ(dragon.liveMode, LiveModes::SLEEPING);
        d.rig.pass();
        ASSERT_EQ(dragon.liveMode, LiveModes::FLYING);
        EXPECT_TRUE(dragon.visible());
        EXPECT_TRUE(dragon.canCatchMe());
        EXPECT_EQ(dragon.mark(), 20);
        EXPECT_GE(dragon.flight.duration, 140);
        EXPECT_LT(dragon.flight.duration, 160);
        EXPECT_GE(dragon.moveAmlitude, 40);
        EXPECT_LE(dragon.moveAmlitude, 150);
        EXPECT_EQ(dragon.scaleX() > 0, dragon.target().x > dragon.x()) << "the whole dragonfly faces its target";
        int updates = 0;
        // The cap of 400 stops a dragonfly that never sleeps from hanging the test; the check
        // after the loop then fails with its seed.
        while (dragon.liveMode == LiveModes::FLYING && updates < 400) {
            const display::Point expected = d.next();
            d.rig.pass();
            ++updates;
            // The pass that ends the crossing puts it to sleep, and the expected point holds only
            // for a dragonfly still in flight.
            if (dragon.liveMode != LiveModes::FLYING) break;
            EXPECT_NEAR(dragon.x(), expected.x, 1e-6);
            EXPECT_NEAR(dragon.y(), expected.y, 1e-6);
        }
        EXPECT_EQ(dragon.liveMode, LiveModes::SLEEPING) << seed;
        EXPECT_LE(updates, 160);
        EXPECT_FALSE(dragon.visible());
    }
}

// A flying prey ahead within range is chased, taken (it sleeps) and carried off; the
// dragonfly then flees, cannot be caught, ignores touches and sleeps with its picture gone.
// The chase is set for 80 updates and each flight off for 70 to 84.
TEST(DragonFly, ChasesAFlyingPreyAheadTakesItAndFleesWithItsPicture) {
    // Both start beyond any real value, so the first seed replaces them. The range is checked
    // after all 20 seeds, on the extremes.
    double shortestFlight = 1e9, longestFlight = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        DragonRig d(seed);
        d.untilWhollyInside();
        // 200 ahead and 50 below is well within reach, so a single pass must be enough to start
        // the chase.
        auto prey = d.preyAt(d.ahead(200), d.level() + 50);
        d.rig.pass();
        ASSERT_EQ(d.dragon->liveMode, LiveModes::ATTACK) << seed;
        EXPECT_EQ(d.rig.logged(kAttack), 1);
        EXPECT_EQ(d.dragon->targetFly(), prey);
        EXPECT_EQ(d.dragon->flight.duration, 80);
        EXPECT_TRUE(d.dragon->canCatchMe());
        // The limit of 100 passes exceeds the 80 updates of the chase, so running out of passes
        // means the chase did not end.
        ASSERT_GE(storytest::runUntil([&] { d.rig.pass(); }, [&] { return d.dragon->liveMode != LiveModes::ATTACK; }, 100),
                  0);
        EXPECT_EQ(d.dragon->liveMode, LiveModes::ESCAPING);
        // The duration is read here because the same flight object now holds the flight off in
        // place of the chase. The casts give std::min and std::max two arguments of one type.
        shortestFlight = std::min(shortestFlight, double(d.dragon->flight.duration));
        longestFlight = std::max(longestFlight, double(d.dragon->flight.duration));
        EXPECT_EQ(prey->deaths, 1);
        // The holder carries one picture while the prey itself has been put to sleep, so the two
        // can be checked apart.
        EXPECT_EQ(d.dragon->huntedFlyHolder->numChildren(), 1);
        EXPECT_EQ(d.rig.logged(kEscape), 1);
        EXPECT_FALSE(d.dragon->canCatchMe());
        d.dragon->toEscape();
        EXPECT_EQ(d.rig.logged(kEscape), 1) << "a fleeing dragonfly ignores touches";
        // The longest flight off is 84 updates, so 90 passes are enough to reach sleep.
        ASSERT_GE(storytest::runUntil([&] { d.rig.pass(); }, [&] { return d.dragon->liveMode == LiveModes::SLEEPING; }, 90),
                  0);
        // The holder must be empty by the time it sleeps, or the next crossing would start with
        // the old picture. The death count staying at 1 shows that the prey is not taken a second
        // time.
        EXPECT_EQ(d.dragon->huntedFlyHolder->numChildren(), 0);
        EXPECT_EQ(prey->deaths, 1);
    }
    EXPECT_GE(shortestFlight, 70);
    EXPECT_LE(longestFlight, 84);
}

TEST(DragonFly, LooksOnlyAheadWithinRangeAndChasesTheLastQualifyingPrey) {
    struct Case {
        const char* what;
        double ahead, dy;
        bool chased;
    };
    // The limits are inclusive: 100 and 400 ahead and 300 up or down are chased, while 99, 401 and
    // 301 are not. A negative distance puts the prey behind.
    const Case cases[] = {
        {"100 ahead", 100, 0, true},     {"400 ahead", 400, 300, true}, {"99 ahead", 99, 0, false},
        {"401 ahead", 401, 0, false},    {"behind", -200, 0, false},    {"301 below", 200, 301, false},
        {"300 above", 200, -300, true},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh rig from the same seed, so the crossing is identical and only
        // the place of the prey differs.
        DragonRig d(3);
        d.untilWhollyInside();
        d.preyAt(d.ahead(c.ahead), d.level() + c.dy);
        d.rig.pass();
        EXPECT_EQ(d.dragon->liveMode == LiveModes::ATTACK, c.chased) << c.what;
    }
    DragonRig d(4);
    d.untilWhollyInside();
    auto other = std::make_shared<DragonFly>(*d.rig.layer, chaptertest::gameFlyAtlas(), RandomIntGap(0, 1));
    d.rig.join(other);
    d.rig.layer->hunts.push_back(other);
    // Woken by hand and placed 150 ahead, the other dragonfly is within range like the two preys,
    // so its kind is what must rule it out.
    other->born();
    other->setX(d.ahead(150));
    other->setY(d.level());
    auto first = d.preyAt(d.ahead(200), d.level());
    // The second prey is later in the list and also farther away, so a choice by nearness would
    // pick the first and fail the check.
    auto second = d.preyAt(d.ahead(300), d.level());
    d.rig.pass();
    EXPECT_EQ(d.dragon->targetFly(), second) << "the later prey in the list, never another dragonfly";
    EXPECT_EQ(d.rig.logged(kAttack), 1);
}

// A quarry that stops flying (caught by the frog) or leaves play (a split piece that ended)
// is never taken: the dragonfly flees empty and never touches it again.
TEST(DragonFly, AQuarryThatLeavesTheChaseIsNeverTaken) {
    {
        DragonRig d(6);
        d.untilWhollyInside();
        auto prey = d.preyAt(d.ahead(250), d.level());
        d.rig.pass();
        ASSERT_EQ(d.dragon->liveMode, LiveModes::ATTACK);
        // Setting the mode by hand stands in for a catch by the frog; the chase must notice it on
        // its next update, before any take.
        prey->liveMode = LiveModes::SLEEPING;
        d.rig.pass();
        EXPECT_EQ(d.dragon->liveMode, LiveModes::ESCAPING);
        EXPECT_EQ(prey->deaths, 0);
        EXPECT_EQ(d.dragon->huntedFlyHolder->numChildren(), 0);
        EXPECT_FALSE(d.dragon->targetFly());
    }
    {
        DragonRig d(8);
        d.untilWhollyInside();
        // The long gap keeps the splitter from starting by itself, so born() decides when it
        // flies. It is not put in the prey list, which is why four members are expected after the
        // split: the dragonfly and three pieces.
        auto splitter = d.rig.join(std::make_shared<Avf03>(*d.rig.layer, chaptertest::gameFlyAtlas(), RandomIntGap(9000, 9001)));
        splitter->born();
        splitter->setX(d.ahead(250));
        splitter->setY(d.level());
        // The answer is ignored on purpose: asking a splitter in flight is what splits it.
        splitter->canCatchMe();
        ASSERT_EQ(d.rig.layer->hunts.size(), 4u);
        // A weak pointer keeps the test from owning the piece. The expired check below then shows
        // that the dragonfly does not keep its quarry alive either.
        std::weak_ptr<HuntChar> piece = d.rig.layer->hunts[1];
        // The first piece stays 250 ahead at the dragonfly's level and the other two go 500
        // behind, so only one can become the quarry.
        for (std::size_t i = 1; i < 4; ++i) d.rig.layer->hunts[i]->setX(d.ahead(i == 1 ? 250 : -500));
        d.rig.pass();
        ASSERT_EQ(d.dragon->liveMode, LiveModes::ATTACK);
        ASSERT_EQ(d.dragon->targetFly(), piece.lock());
        // The temporary from lock() keeps the piece alive while dead() runs and lets go of it at
        // the end of the statement.
        piece.lock()->dead();  // the piece ends and leaves play
        EXPECT_TRUE(piece.expired());
        d.rig.pass();
        EXPECT_EQ(d.dragon->liveMode, LiveModes::ESCAPING);
        EXPECT_EQ(d.dragon->huntedFlyHolder->numChildren(), 0);
    }
    {
        DragonRig d(9);
        d.untilWhollyInside();
        d.preyAt(d.ahead(250), d.level());
        d.rig.pass();
        ASSERT_EQ(d.dragon->liveMode, LiveModes::ATTACK);
        // Unlike a lost quarry, which makes it flee, being wholly out of view during the chase
        // sends it straight to sleep.
        d.dragon->setX(-3000);  // out of the visible area entirely
        d.rig.pass();
        EXPECT_EQ(d.dragon->liveMode, LiveModes::SLEEPING);
    }
}

// In a real part the take scores nothing, and the frog's catch of the dragonfly scores 20.
TEST(DragonFlyInPlay, TheTakeScoresNothingAndTheFrogsCatchScoresTwenty) {
    playtest::PlayRig rig;
    CharacterFactory characters = CharacterFactory::story();
    std::shared_ptr<playtest::TestPrey> prey;
    // The builder for Avf01 is replaced, so opening the part creates a test prey through the usual
    // path. The capture by reference hands that prey back to the test.
    characters.prey[PreyKind::Avf01] = [&](CGameScreenLevelLayer& part, const auto&, RandomIntGap) {
        prey = std::make_shared<playtest::TestPrey>(part, rig.calls, "p");
        prey->liveMode = LiveModes::FLYING;
        // The prey is already flying, so it is parked far off until the dragonfly nears the
        // middle; otherwise a chase could begin too early.
        prey->placeAt(-400, -400);
        return prey;
    };
    PartRoster roster;
    // The order matters: the dragonfly is listed first and is read back from index 0 below.
    roster.prey = {{PreyKind::DragonFly, 1, RandomIntGap(0, 1)}, {PreyKind::Avf01, 1, RandomIntGap(0, 1)}};
    RandomGenerator::seed(12);
    rig.open(roster, playtest::a1Record(), characters);
    auto dragon = std::dynamic_pointer_cast<DragonFly>(rig.part->hunts.at(0));
    ASSERT_TRUE(dragon && prey);
    const auto area = rig.part->displayArea;
    ASSERT_GT(rig.passesUntil(
                  [&] {
                      return dragon->liveMode == LiveModes::FLYING && area.containsRect(dragon->getBounds(rig.part.get())) &&
                             std::abs(dragon->x() - area.x - area.width / 2) < 200;
                  },
                  400),
              0);
    rig.score(0);
    prey->placeAt(dragon->x() + (dragon->direction == "right" ? 200 : -200), dragon->y());
    ASSERT_GT(rig.passesUntil([&] { return dragon->liveMode == LiveModes::ESCAPING; }, 100), 0);
    EXPECT_EQ(prey->deaths, 1);
    EXPECT_EQ(rig.score(), 0);

    // The dragonfly must finish fleeing, sleep and start a new crossing before the frog can catch
    // it, hence the long limit.
    ASSERT_GT(rig.passesUntil([&] { return dragon->liveMode == LiveModes::FLYING && dragon->x() > 300 && dragon->x() < 800; },
                              2000),
              0);
    // A sleeping prey is not chased, so no new chase can begin while the tongue is on its way.
    prey->liveMode = LiveModes::SLEEPING;
    ASSERT_TRUE(storytest::catchWithTongue(rig, *dragon));
    EXPECT_EQ(rig.score(), 20);
    EXPECT_EQ(dragon->liveMode, LiveModes::SLEEPING);
}

}  // namespace
