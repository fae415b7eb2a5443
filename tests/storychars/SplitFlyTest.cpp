// The splitting fly and its pieces: the crossing, the split into three pieces that join
// the part's play, the pieces' first uncatchable frames, their wandering and leaving, their
// worth when caught by the loop, and that neither the fly nor a piece lives for ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/avf03/Avf03.hpp"
#include "game/library/charecters/avf03/Avf03_part.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/chaptera/FlyAtlas.hpp"
#include "tests/characters/CharRig.hpp"
#include "tests/storychars/StoryRig.hpp"

namespace {

const std::string kEscape = "There is no sound id:sounds/fx/avfly03_escape.mp3";

std::shared_ptr<Avf03> splitterIn(chartest::CharRig& rig, RandomIntGap gap = RandomIntGap(0, 1)) {
    auto fly = rig.join(std::make_shared<Avf03>(*rig.layer, chaptertest::gameFlyAtlas(), gap));
    rig.layer->hunts.push_back(fly);
    fly->addToJugler();
    return fly;
}

// Pieces come back in prey list order, which the tests use as their index. The shared pointers
// keep a piece readable after it has left play.
std::vector<std::shared_ptr<Avf03_part>> piecesOf(const CGameScreenLevelLayer& layer) {
    std::vector<std::shared_ptr<Avf03_part>> pieces;
    for (const auto& prey : layer.hunts)
        if (auto piece = std::dynamic_pointer_cast<Avf03_part>(prey)) pieces.push_back(piece);
    return pieces;
}

void flyInView(chartest::CharRig& rig, const Avf03& fly) {
    // Failure here returns only from this helper; the calling test carries on with its own checks.
    ASSERT_GE(storytest::runUntil([&] { rig.pass(); },
                                  [&] { return fly.liveMode == LiveModes::FLYING && fly.x() > 300 && fly.x() < 800; }, 8000),
              0);
}

TEST(SplitFly, CrossesToTheOtherLineAndSleepsWhereItArrives) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        chartest::CharRig rig;
        RandomGenerator::seed(seed);
        auto fly = splitterIn(rig, RandomIntGap(30, 90));
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        EXPECT_FALSE(fly->visible());
        // With a bornTime of 30 it still sleeps after 31 passes and flies on the 32nd.
        rig.passes(fly->bornTime + 1);
        EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
        rig.pass();
        ASSERT_EQ(fly->liveMode, LiveModes::FLYING);
        // The two conditions must differ: born at place 0 its target lies at x 500 or more, and
        // born at another place it lies below 500.
        EXPECT_NE(fly->target().x < 500, fly->bornPlaceIndex == 0) << "its exit is on the other line";
        EXPECT_GE(fly->speed, 6000);
        EXPECT_LT(fly->speed, 8000);
        // Odd seeds also touch the fly in flight, so both a touched and an untouched crossing must
        // end in sleep.
        if (seed % 2) fly->toEscape();
        // The linear crossing ends by the 85 % box, or at the latest when its time is up.
        ASSERT_GE(storytest::runUntil([&] { rig.pass(); }, [&] { return fly->liveMode == LiveModes::SLEEPING; }, 8000), 0)
            << seed;
        EXPECT_FALSE(fly->visible());
    }
}

TEST(SplitFly, AskedInFlightItSplitsIntoThreePiecesThatJoinThePlayAndSleepsWhereItSplit) {
    chartest::CharRig rig;
    RandomGenerator::seed(11);
    auto other = rig.join(std::make_shared<Avf03>(*rig.layer, chaptertest::gameFlyAtlas(), RandomIntGap(5000, 6000)));
    auto fly = splitterIn(rig);
    // Another member goes in front, so the fly sits at index 1. The checks after the split can
    // then show that the existing members keep their places and the pieces do not displace them.
    rig.layer->hunts.insert(rig.layer->hunts.begin(), other);
    EXPECT_FALSE(fly->canCatchMe()) << "asleep, it does not split";
    flyInView(rig, *fly);
    // Place and half size are taken before the split, since the places of the pieces are worked
    // out from them.
    const double x = fly->x(), y = fly->y(), hw = fly->width() / 2, hh = fly->height() / 2;
    const int steps = rig.layer->updates.length();
    const int children = rig.layer->flysHolder->numChildren();

    // The answer is false even though the ask has an effect: the fly is not caught, it splits and
    // goes to sleep at once.
    EXPECT_FALSE(fly->canCatchMe());
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    EXPECT_FALSE(fly->visible());
    EXPECT_EQ(fly->x(), x);
    EXPECT_EQ(fly->y(), y);
    EXPECT_FALSE(fly->canCatchMe()) << "a second ask in the same pass splits nothing";
    fly->toEscape();
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);

    ASSERT_EQ(rig.layer->hunts.size(), 5u);
    EXPECT_EQ(rig.layer->hunts[0], other);
    EXPECT_EQ(rig.layer->hunts[1], fly);
    const auto pieces = piecesOf(*rig.layer);
    ASSERT_EQ(pieces.size(), 3u);
    // Exactly three steps are added, so the sleeping fly keeps its own step in the per-frame list.
    EXPECT_EQ(rig.layer->updates.length(), steps + 3);
    EXPECT_EQ(rig.layer->flysHolder->numChildren(), children + 3);
    // For a fly of 80 by 60 at (500, 300) the pieces start at (500, 300), (540, 270) and (540,
    // 330).
    const display::Point places[] = {{x, y}, {x + hw, y - hh}, {x + hw, y + hh}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pieces[i]->x(), places[i].x);
        EXPECT_EQ(pieces[i]->y(), places[i].y);
        EXPECT_EQ(pieces[i]->scaleY(), 0.6);
        EXPECT_EQ(pieces[i]->liveMode, LiveModes::FLYING);
        EXPECT_TRUE(pieces[i]->inUpdates());
        EXPECT_EQ(pieces[i]->mark(), 40);
        EXPECT_EQ(pieces[i]->charID, "flytyp3p");
    }
    // Catchable from its 20th counted update on.
    rig.passes(19);
    EXPECT_FALSE(pieces[0]->canCatchMe());
    rig.pass();
    // A piece that has stopped flying by now must answer false, so the answer is compared with its
    // mode instead of being expected true.
    for (const auto& piece : pieces) EXPECT_EQ(piece->canCatchMe(), piece->liveMode == LiveModes::FLYING);
    EXPECT_TRUE(rig.layer->stupors.empty()) << "a piece never stuns the frog";
}

// Each piece wanders, leaves on arriving at its sixth point (or at once when touched) and
// takes itself out of the per-frame list, the prey list and the holder at its exit.
TEST(SplitFly, PiecesLeaveAfterTheirSixthPointOrWhenTouchedAndTakeThemselvesOut) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        chartest::CharRig rig;
        RandomGenerator::seed(seed);
        auto fly = splitterIn(rig, RandomIntGap(3000, 4000));
        rig.passes(3);
        // The gap of 3000 or more would keep the fly asleep for long, so it is started by hand.
        fly->born();
        flyInView(rig, *fly);
        // Counted before the split, so that equality at the end shows all three pieces took their
        // steps out again.
        const int steps = rig.layer->updates.length();
        fly->canCatchMe();
        auto pieces = piecesOf(*rig.layer);
        ASSERT_EQ(pieces.size(), 3u);
        // Every fourth seed touches the middle piece, which must leave at once; the other two
        // still wander to their sixth point.
        if (seed % 4 == 0) {
            const int before = rig.logged(kEscape);
            pieces[1]->toEscape();
            EXPECT_EQ(rig.logged(kEscape), before + 1);
            EXPECT_EQ(pieces[1]->liveMode, LiveModes::ESCAPING);
            EXPECT_EQ(pieces[1]->speed(), 50);
            EXPECT_FALSE(pieces[1]->canCatchMe());
        }
        const double bottom = rig.layer->displayArea.bottom() - 100;
        std::vector<int> pointsAtLeaving(3, -1);
        const int passes = storytest::runUntil(
            [&] {
                rig.pass();
                for (int i = 0; i < 3; ++i) {
                    // Only inner targets are held to the lower limit, 100 above the bottom of the
                    // visible area; a target that is not inner is exempt.
                    if (pieces[i]->target().inner) {
                        EXPECT_LE(pieces[i]->target().y, bottom);
                    }
                    // The -1 marks a piece not yet seen leaving, so the counter is stored once, on
                    // the first pass that finds it escaping.
                    if (pointsAtLeaving[i] < 0 && pieces[i]->liveMode == LiveModes::ESCAPING)
                        pointsAtLeaving[i] = pieces[i]->attackToCounter;
                }
            },
            [&] { return piecesOf(*rig.layer).empty(); }, 3000);
        ASSERT_GE(passes, 0) << "seed " << seed;
        for (int i = 0; i < 3; ++i) {
            // The touched piece left before its wandering was done, so its counter is not checked.
            // For the others the counter reads 5 on leaving at the sixth point.
            if (!(seed % 4 == 0 && i == 1)) {
                EXPECT_EQ(pointsAtLeaving[i], 5) << "seed " << seed;
            }
        }
        EXPECT_EQ(rig.layer->updates.length(), steps);
        // The pieces are out of the prey list by now, but the test's own pointers keep them alive
        // to be asked.
        for (const auto& piece : pieces) {
            EXPECT_EQ(piece->parent(), nullptr);
            EXPECT_FALSE(piece->inUpdates());
        }
    }
}

// In a real part: the tongue splits the fly (no score), and a piece caught after its first
// frames scores 40 and leaves the prey list; the frog is never stunned by the pieces.
TEST(SplitFlyInPlay, TheTongueSplitsTheFlyAndCatchesAPieceForItsWorth) {
    playtest::PlayRig rig;
    RandomGenerator::seed(5);
    PartRoster roster;
    // The long gap also holds after the split, so the fly stays asleep while the test goes for a
    // piece.
    roster.prey = {{PreyKind::Avf03, 1, RandomIntGap(300, 400)}};
    rig.open(roster, playtest::a1Record(), CharacterFactory::story());
    auto fly = std::dynamic_pointer_cast<Avf03>(rig.part->hunts.at(0));
    ASSERT_TRUE(fly);
    ASSERT_GT(rig.passesUntil([&] { return fly->liveMode == LiveModes::FLYING && fly->x() > 400 && fly->x() < 700; }, 8000),
              0);
    rig.score(0);
    // The tongue reaches the fly but brings back no catch: its ask for a catch triggers the split.
    EXPECT_FALSE(storytest::catchWithTongue(rig, *fly));
    ASSERT_EQ(rig.part->hunts.size(), 4u) << "split by the tongue";
    EXPECT_EQ(rig.score(), 0);
    EXPECT_EQ(fly->liveMode, LiveModes::SLEEPING);
    // The shot must be over before the tongue can be sent out again for a piece.
    ASSERT_GT(rig.passesUntil([&] { return !rig.part->shoted; }, 300), 0);

    // The fly keeps index 0, so index 1 is the first piece, the one that starts where the fly was.
    auto piece = std::dynamic_pointer_cast<Avf03_part>(rig.part->hunts.at(1));
    ASSERT_TRUE(piece);
    // Asking again on each pass waits out the piece's first 19 updates, in which it cannot be
    // caught.
    ASSERT_GT(rig.passesUntil([&] { return piece->canCatchMe(); }, 100), 0);
    ASSERT_TRUE(storytest::catchWithTongue(rig, *piece));
    EXPECT_EQ(rig.score(), 40);
    // Three members remain: the sleeping fly and the two pieces that were not caught.
    EXPECT_EQ(rig.part->hunts.size(), 3u);
    EXPECT_EQ(std::find(rig.part->hunts.begin(), rig.part->hunts.end(), piece), rig.part->hunts.end());
    EXPECT_EQ(piece->parent(), nullptr);
    EXPECT_FALSE(rig.part->frog->damaged);
    // The further 600 passes give a late stun time to show, while the remaining pieces wander and
    // leave.
    rig.passes(600);
    EXPECT_FALSE(rig.part->frog->damaged);
}

}  // namespace
