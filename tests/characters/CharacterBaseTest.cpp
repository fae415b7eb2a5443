/*
 * Checks the cycle characters share: sleep, birth, spawn lines and targets, facing and arrival,
 * then their clips and their entries in the update list. A probe exposes the base's steps and
 * counts births and updates, so a test can call a step directly or let the rig's passes drive it.
 * Random draws are tried over fixed runs of seeds, which makes their extremes repeatable. The last
 * tests remove a member in the middle of a pass and check what still holds it and what still runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/CharacterBase.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/characters/CharRig.hpp"

namespace {

// A character with the base's cycle and nothing of its own: it counts its births and
// sleeps on every update it is not asleep.
class Probe : public CharacterBase {
public:
    explicit Probe(GameLayer& layer) : CharacterBase(layer) {}
    std::string_view className() const override { return "Probe"; }

    using CharacterBase::addClip;
    using CharacterBase::arrivedAt;
    using CharacterBase::faceToward;
    using CharacterBase::fallAsleep;
    using CharacterBase::GapDraw;
    using CharacterBase::getDirectTarget;
    using CharacterBase::placeOnBornLine;
    using CharacterBase::pointOnLine;
    using CharacterBase::setBirthGap;
    using CharacterBase::sleepStep;

    void born() override {
        ++births;
        // The running call is already counted in updates, so a birth in the first update would
        // give 1, not 0.
        birthUpdate = updates;
        liveMode = LiveModes::FLYING;
        setVisible(true);
    }
    void update() override {
        ++updates;
        // The callback may remove the probe from play, yet sleepStep and t are still used after
        // it, so the object has to stay alive until update returns.
        if (onUpdate) onUpdate(*this);
        sleepStep();
        ++t;
    }

    int births = 0;
    int updates = 0;
    int birthUpdate = 0;
    std::function<void(Probe&)> onUpdate;
};

std::shared_ptr<Probe> probeIn(chartest::CharRig& rig) {
    return rig.join(std::make_shared<Probe>(*rig.layer));
}

TEST(CharacterCycle, BirthComesOnTheUpdateAfterTheOneThatSeesBornTime) {
    chartest::CharRig rig;
    for (int gap : {0, 1, 15, 99}) {
        auto probe = probeIn(rig);
        probe->setBirthGap(RandomIntGap(gap, gap));
        probe->fallAsleep();
        EXPECT_FALSE(probe->visible());
        EXPECT_EQ(probe->bornTime, gap);
        // With a gap of 15, update 16 sees the born time and update 17 gives birth, hence gap + 2.
        // The one spare pass would show a second birth.
        rig.passes(gap + 3);
        EXPECT_EQ(probe->births, 1) << gap;
        EXPECT_EQ(probe->birthUpdate, gap + 2) << gap;
        // Takes this probe out of the rig before the next gap is tried, so the cases share one
        // layer without adding up.
        probe->removeFromParent(true);
    }
}

TEST(CharacterCycle, PreyDrawTheirSleepBelowTheMaximumAndBeesUpToIt) {
    chartest::CharRig rig;
    Probe probe(*rig.layer);
    struct Case {
        Probe::GapDraw draw;
        int lowest, highest;
    } cases[] = {{Probe::GapDraw::BelowMax, 250, 599}, {Probe::GapDraw::Inclusive, 250, 600}};
    for (const auto& c : cases) {
        probe.setBirthGap(RandomIntGap(250, 600), c.draw);
        std::set<int> seen;
        // The range 250 to 600 holds 351 values, so 4000 seeds are enough to meet both ends of it.
        for (std::uint64_t seed = 1; seed <= 4000; ++seed) {
            RandomGenerator::seed(seed);
            probe.fallAsleep();
            seen.insert(probe.bornTime);
        }
        EXPECT_EQ(*seen.begin(), c.lowest);
        EXPECT_EQ(*seen.rbegin(), c.highest);
    }
}

TEST(CharacterCycle, SpawnDrawsKeepToTheirLines) {
    chartest::CharRig rig;
    Probe probe(*rig.layer);
    std::set<int> leftX, rightX;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        RandomGenerator::seed(seed);
        probe.placeOnBornLine();
        const int born = probe.bornPlaceIndex;
        (born == 0 ? leftX : rightX).insert(int(probe.x()));
        // A crossing ends on the other line, an escape on either.
        const FlyingTarget crossing = probe.getDirectTarget();
        EXPECT_EQ(crossing.x < 0, born == 1) << seed;
        EXPECT_FALSE(crossing.toLand);
        const display::Point p = probe.pointOnLine(born);
        EXPECT_EQ(p.x, std::trunc(p.x));
    }
    // The cut toward zero shifts the left box by one: -199 to -99; the right box runs
    // from 1237 to 1285.
    EXPECT_EQ(*leftX.begin(), -199);
    EXPECT_EQ(*leftX.rbegin(), -99);
    EXPECT_EQ(*rightX.begin(), 1237);
    EXPECT_EQ(*rightX.rbegin(), 1285);

    std::set<int> escapeSides;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        RandomGenerator::seed(seed);
        escapeSides.insert(probe.getDirectTarget(true).x < 0 ? 0 : 1);
    }
    // Both 0 and 1 must turn up: an escape that kept to one side would leave a single entry.
    EXPECT_EQ(escapeSides.size(), 2u);
}

TEST(CharacterCycle, ARecordWithOneLineUsesItAndOneWithoutLinesKeepsTheCharacterAsleep) {
    chartest::CharRig rig;
    rig.layer->gameData->flyBornPlaces = {Line(-200, 50, -100, 460)};
    auto probe = probeIn(rig);
    probe->placeOnBornLine();
    const FlyingTarget onlyLine = probe->getDirectTarget();
    // With no other line to cross to, the target falls on the same left line, whose largest x
    // after the cut is -99.
    EXPECT_LT(onlyLine.x, -98);

    rig.layer->gameData->flyBornPlaces.clear();
    // Gives the probe a position of its own, because without lines the target is expected to be
    // the place where it already stands.
    probe->setX(300);
    probe->setY(200);
    const FlyingTarget none = probe->getDirectTarget();
    EXPECT_EQ(none.x, 300);
    EXPECT_EQ(none.y, 200);
    probe->setBirthGap(RandomIntGap(2, 2));
    probe->fallAsleep();
    // A gap of 2 would give birth on update 4, so 50 passes show that the sleep goes on and is not
    // merely late.
    rig.passes(50);
    EXPECT_EQ(probe->births, 0);
    EXPECT_EQ(probe->liveMode, LiveModes::SLEEPING);
}

TEST(CharacterCycle, FacingTurnsByTheTargetSideAndKeepsTheScale) {
    chartest::CharRig rig;
    Probe probe(*rig.layer);
    probe.setX(100);
    display::Sprite turned;
    turned.setScaleX(0.9);
    struct Case {
        double targetX;
        double scaleX;
        std::string direction;
    } cases[] = {{300, 0.9, "right"}, {-50, -0.9, "left"}, {100, -0.9, "left"}, {101, 0.9, "right"}};
    // The cases share one sprite, so its sign carries over. The third starts from -0.9 and must
    // stay there, which a plain flip would break; the last must come back to 0.9. A target at the
    // probe's own x of 100 counts as left.
    for (const auto& c : cases) {
        probe.faceToward(c.targetX, turned);
        EXPECT_DOUBLE_EQ(turned.scaleX(), c.scaleX) << c.targetX;
        EXPECT_EQ(probe.direction, c.direction) << c.targetX;
    }
}

TEST(CharacterCycle, ArrivalIsTheTargetInsideFifteenPercentOfTheBoundsEdgesIncluded) {
    chartest::CharRig rig;
    auto probe = probeIn(rig);
    probe->addClip(rig.flyAtlas.get(), "fly01_ucus", 20);  // 72 x 60 about its centre
    probe->setX(500);
    probe->setY(300);
    // The shrunk box: 10.8 wide and 9 high about (500, 300).
    struct Case {
        double x, y;
        bool arrived;
    } cases[] = {{500, 300, true},       {494.6, 295.5, true}, {505.4, 304.5, true},
                 {505.5, 300, false},    {500, 304.6, false},  {494.5, 300, false}};
    // Half of 10.8 is 5.4, so x from 494.6 to 505.4 arrives and 505.5 does not. Half of 9 is 4.5,
    // so y 304.5 arrives and 304.6 does not.
    for (const auto& c : cases) EXPECT_EQ(probe->arrivedAt(c.x, c.y), c.arrived) << c.x << "," << c.y;
}

TEST(CharacterClips, OnTheClockOncePausedResumedAndTakenOffWhenDisposed) {
    chartest::CharRig rig;
    auto probe = probeIn(rig);
    auto shown = probe->addClip(rig.flyAtlas.get(), "fly01_ucus", 20);
    auto hidden = probe->addClip(rig.flyAtlas.get(), "fly01_placed", 20);
    hidden->setVisible(false);
    EXPECT_EQ(shown->pivotX(), 36);
    EXPECT_EQ(shown->pivotY(), 30);
    EXPECT_FALSE(shown->isPlaying());

    probe->addToJugler();
    // The second call must do no harm: one disposal below has to clear both clips from the clock.
    probe->addToJugler();
    EXPECT_TRUE(rig.stage->juggler().contains(shown));
    EXPECT_TRUE(rig.stage->juggler().contains(hidden));

    shown->play();
    probe->pause();
    EXPECT_FALSE(shown->isPlaying());
    probe->resume();
    probe->resume();
    EXPECT_TRUE(shown->isPlaying());
    // This clip was never started, so resuming must not set it going.
    EXPECT_FALSE(hidden->isPlaying());

    probe->removeFromParent(true);
    EXPECT_FALSE(rig.stage->juggler().contains(shown));
    EXPECT_FALSE(rig.stage->juggler().contains(hidden));
    EXPECT_TRUE(shown->isDisposed());
    EXPECT_FALSE(probe->inUpdates());
}

TEST(CharacterClips, AMissingAtlasGivesAnEmptyClipAndAnErrorLine) {
    chartest::CharRig rig;
    auto probe = probeIn(rig);
    auto clip = probe->addClip(nullptr, "fly01_ucus", 20);
    EXPECT_EQ(clip->numFrames(), 0);
    EXPECT_EQ(rig.logged("no frames \"fly01_ucus\""), 1);
    // A clip without frames must also bear being put on the clock and advanced.
    probe->addToJugler();
    rig.passes(3);
}

TEST(CharacterSteps, OneEntryPerCharacterRemovedByItsOwnHandle) {
    chartest::CharRig rig;
    auto first = probeIn(rig);
    auto second = probeIn(rig);
    // Already joined by probeIn, so joining again must leave two entries, not three.
    second->joinUpdates();
    EXPECT_EQ(rig.layer->updates.length(), 2);
    first->leaveUpdates();
    // A repeated leave must not take out the other character's entry.
    first->leaveUpdates();
    EXPECT_EQ(rig.layer->updates.length(), 1);
    EXPECT_TRUE(second->inUpdates());
    rig.pass();
    EXPECT_EQ(first->updates, 0);
    EXPECT_EQ(second->updates, 1);
}

TEST(CharacterSteps, AMemberThatEndsItselfInItsStepIsSafeAndTheNextEntryMissesThatPass) {
    chartest::CharRig rig;
    auto ending = probeIn(rig);
    auto next = probeIn(rig);
    ending->onUpdate = [](Probe& self) {
        self.removeFromParent(true);  // also takes its step out of the list
    };
    std::weak_ptr<Probe> gone = ending;
    // Drops the test's own pointer, so that expiry after the pass shows that neither the holder
    // nor the update list kept the member.
    ending.reset();
    rig.pass();
    EXPECT_TRUE(gone.expired());
    // Removing the running entry makes the list skip the one behind it for this pass; it runs
    // again in the next.
    EXPECT_EQ(next->updates, 0);
    rig.pass();
    EXPECT_EQ(next->updates, 1);
    EXPECT_EQ(rig.layer->updates.length(), 1);
}

TEST(CharacterSteps, AMemberMadeDuringPlayLeavesTheListThePreyListAndTheHolder) {
    chartest::CharRig rig;
    auto before = probeIn(rig);
    auto piece = probeIn(rig);
    auto after = probeIn(rig);
    std::vector<std::shared_ptr<Probe>> hunts = {before, piece, after};
    piece->onUpdate = [&hunts](Probe& self) { self.removeFromPlay(&hunts); };
    std::weak_ptr<Probe> gone = piece;
    // The hunts vector still holds the piece after this, so it can expire only if removeFromPlay
    // also erases it there.
    piece.reset();
    rig.pass();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(hunts, (std::vector<std::shared_ptr<Probe>>{before, after}));
    EXPECT_EQ(rig.layer->flysHolder->numChildren(), 2);
    EXPECT_EQ(rig.layer->updates.length(), 2);
    EXPECT_EQ(after->updates, 0);  // the entry after it misses that pass
}

}  // namespace
