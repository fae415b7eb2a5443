/*
 * Checks the frog's layout, its stupor, its eating and its sounds on the rig's stage. A stupor
 * counts runs of the layer's update list, while the eating clip moves by the stage's clock, and a
 * pass of the rig drives both. For that the frog has to be on the layer, and its clip on the clock
 * through addsToJuggler. Other tests cover atlases that are short or absent and disposal in the
 * middle of a stupor.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "tests/characters/CharRig.hpp"

namespace {

std::shared_ptr<GreenFrog> frogIn(chartest::CharRig& rig, std::shared_ptr<display::TextureAtlas> atlas = nullptr) {
    // A null atlas here means the rig's own, so the test of a frog without pictures has to
    // construct it directly.
    auto frog = std::make_shared<GreenFrog>(atlas ? atlas : rig.frogAtlas, *rig.layer);
    rig.layer->addChild(frog);
    return frog;
}

// Runs passes until the stupor ends; the number of runs of its step, the first being
// in the pass of `begin`.
int runsUntilRecovered(chartest::CharRig& rig, GreenFrog& frog, int limit = 1000) {
    for (int run = 1; run <= limit; ++run) {
        rig.pass();
        if (!frog.damaged) return run;
    }
    // No expected count is negative, so a stupor that does not end fails the comparison instead of
    // looping forever.
    return -1;
}

TEST(GreenFrog, BodyUnderTheHeadAndTheEatingClipPivotAtTheBottomCentre) {
    chartest::CharRig rig;
    auto frog = frogIn(rig);
    ASSERT_EQ(frog->numChildren(), 3);
    EXPECT_EQ(frog->getChildAt(0)->y(), 117);
    EXPECT_EQ(frog->getChildAt(1)->x(), 68);
    EXPECT_FALSE(frog->getChildAt(1)->visible());
    EXPECT_EQ(frog->getChildAt(2), frog->turnMotionMC);
    EXPECT_EQ(frog->turnMotionMC->x(), 68);
    EXPECT_EQ(frog->turnMotionMC->currentFrame(), GreenFrog::STAND_FRAME);
    EXPECT_FALSE(frog->turnMotionMC->isPlaying());
    // The test pictures: body 236 x 90 at y 117, head 100 x 120 at x 68.
    EXPECT_EQ(frog->pivotX(), 118);
    // The bottom edge of the body, 117 + 90. The 118 above is half its width of 236 and also the
    // middle of the head, 68 + 50.
    EXPECT_EQ(frog->pivotY(), 207);
    EXPECT_FALSE(frog->touchable());
    EXPECT_EQ(frog->attactSpeed, 60);
    EXPECT_FALSE(frog->damaged);
}

TEST(GreenFrog, AStuporEndsOnTheRunAfterTheOneThatSeesItsLengthAndAStingLastsTwoHundred) {
    struct Case {
        int duration;
        int runs;
    } cases[] = {{200, 202}, {100, 102}, {0, 2}};
    // The expected runs are the length plus two, even for a length of 0. A new rig for each case
    // starts the log empty, so the stop line is counted once.
    for (const auto& c : cases) {
        chartest::CharRig rig;
        auto frog = frogIn(rig);
        frog->makeStupor(c.duration);
        EXPECT_TRUE(frog->damaged);
        EXPECT_EQ(runsUntilRecovered(rig, *frog), c.runs) << c.duration;
        EXPECT_EQ(rig.layer->updates.length(), 0);
        EXPECT_EQ(rig.logged("::[GreenFrog]- damge counter stoped"), 1);
    }
    // A sting stuns the story frog for 200.
    chartest::CharRig rig;
    auto frog = frogIn(rig);
    frog->stungByBee();
    EXPECT_EQ(runsUntilRecovered(rig, *frog), 202);
}

TEST(GreenFrog, AStuporDuringAnotherRestartsTheCountAndTheStingsCompletionRunsAtEachEnd) {
    chartest::CharRig rig;
    auto frog = frogIn(rig);
    int completions = 0;
    frog->stungByBee([&] { ++completions; });
    rig.passes(50);
    frog->makeStupor(100);
    frog->makeStupor(100);
    // Three stupors have been started by now, but they share one entry; more would make the count
    // run too fast.
    EXPECT_EQ(rig.layer->updates.length(), 1);
    // Counted from the last restart: neither the 50 passes of the sting nor its length of 200
    // matter any more.
    EXPECT_EQ(runsUntilRecovered(rig, *frog), 102);
    EXPECT_EQ(completions, 1);
    // A later stupor (a blood-sucking fly) ends with the same completion once more.
    frog->makeStupor(100);
    EXPECT_EQ(runsUntilRecovered(rig, *frog), 102);
    EXPECT_EQ(completions, 2);
    // One line for the sting and one for each of the three makeStupor calls.
    EXPECT_EQ(rig.logged("::[GreenFrog]- Hunter Contact, stupor Started"), 4);

    // A completion that stings again replaces itself safely.
    frog->stungByBee([&] {
        ++completions;
        frog->stungByBee();
    });
    // The sting ends on run 202, and its completion starts the next one in that same pass, so the
    // frog is still stunned with one entry in the list.
    rig.passes(202);
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(frog->damaged);
    EXPECT_EQ(rig.layer->updates.length(), 1);
}

TEST(GreenFrog, TheHeadStandsAfterEatingAStandAndAStupor) {
    chartest::CharRig rig;
    auto frog = frogIn(rig);
    frog->addsToJuggler();
    auto& head = *frog->turnMotionMC;
    auto eating = std::dynamic_pointer_cast<display::MovieClip>(frog->getChildAt(1));

    // Any frame other than the standing one would do; it shows that toEat sets the head back
    // before hiding it.
    head.setCurrentFrame(3);
    frog->toEat();
    EXPECT_EQ(head.currentFrame(), GreenFrog::STAND_FRAME);
    EXPECT_FALSE(head.visible());
    EXPECT_TRUE(eating->visible());
    // Ten passes are a sixth of a second, about three frames at 20 a second, so the clip is well
    // short of its end.
    rig.passes(10);
    EXPECT_GT(eating->currentFrame(), 0);
    frog->toEat();  // eating again starts over
    EXPECT_EQ(eating->currentFrame(), 0);
    EXPECT_TRUE(eating->isPlaying());
    // Ten frames at 20 a second: half a second of the clock, then the head again.
    rig.passes(31);
    EXPECT_FALSE(eating->visible());
    EXPECT_EQ(eating->currentFrame(), 0);
    EXPECT_TRUE(head.visible());
    EXPECT_EQ(head.currentFrame(), GreenFrog::STAND_FRAME);

    head.setCurrentFrame(28);
    frog->setStand();
    EXPECT_EQ(head.currentFrame(), GreenFrog::STAND_FRAME);
    head.setCurrentFrame(0);
    frog->makeStupor(10);
    EXPECT_EQ(head.currentFrame(), GreenFrog::STAND_FRAME);
}

TEST(GreenFrog, AHeadOfFewFramesStandsOnItsLastAndAMissingAtlasBuildsAnEmptyFrog) {
    chartest::CharRig rig;
    auto short_ = frogIn(rig, chartest::frogAtlas(10));
    // Ten frames are numbered 0 to 9, so a standing frame beyond them is held at 9, as is the 40
    // set next.
    EXPECT_EQ(short_->turnMotionMC->currentFrame(), 9);
    short_->turnMotionMC->setCurrentFrame(40);
    EXPECT_EQ(short_->turnMotionMC->currentFrame(), 9);

    auto empty = std::make_shared<GreenFrog>(nullptr, *rig.layer);
    rig.layer->addChild(empty);
    EXPECT_EQ(rig.logged("no frames \"upside\""), 1);
    EXPECT_EQ(rig.logged("no picture \"bottomside\""), 1);
    empty->toEat();
    empty->setStand();
    empty->addsToJuggler();
    // Longer than the half second a full eating clip takes, so an end of the empty clip would fall
    // within these passes.
    rig.passes(40);
    empty->removeFromParent(true);
}

TEST(GreenFrog, StartsThePartsHookOnceAndLeavesNothingOnTheClockWhenDisposed) {
    chartest::CharRig rig;
    auto frog = frogIn(rig);
    auto eating = std::dynamic_pointer_cast<display::MovieClip>(frog->getChildAt(1));
    frog->addsToJuggler();
    EXPECT_EQ(rig.layer->startedCalls, 1);
    EXPECT_TRUE(rig.stage->juggler().contains(eating));
    // The head is left off the clock, so its frame changes only when it is set.
    EXPECT_FALSE(rig.stage->juggler().contains(frog->turnMotionMC));
    // Disposing in the middle of a stupor must also take its step out of the list, or the passes
    // below would run it on a removed frog.
    frog->makeStupor(100);
    frog->removeFromParent(true);
    EXPECT_FALSE(rig.stage->juggler().contains(eating));
    EXPECT_EQ(rig.layer->updates.length(), 0);
    rig.passes(5);
}

TEST(GreenFrog, TheShotAndTheCatchHaveTheirSounds) {
    chartest::CharRig rig;
    auto frog = frogIn(rig);
    frog->shot();
    frog->coughtAfly();
    // The rig's sound manager has nothing registered, so a play shows up as a log line with the
    // path.
    EXPECT_EQ(rig.logged("There is no sound id:sounds/fx/froggreak.mp3"), 1);
    EXPECT_EQ(rig.logged("There is no sound id:sounds/fx/mount_smacking_frog_slplash.mp3"), 1);
}

}  // namespace
