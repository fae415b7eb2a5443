/*
 * Checks what the visual effector shows for score marks, captions with a number, bonus and life
 * pictures and the looping shock clip. Each test builds an EffectsRig, calls the effector as play
 * code would, and then inspects the children of fxHolder, the layer's updates list and the stage's
 * juggler. Two clocks are involved: rig.pass() runs the updates list, which steps the marks, while
 * the shock clip plays on the juggler. The rig can be given an atlas that lacks pictures, or none,
 * and captured debug lines show which errors and sounds resulted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EffectsRig.hpp"
#include "KLG.hpp"
#include "game/SoundList.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "game/bonus/Bonus.hpp"
#include "game/com/lifefx/RemoveLifeFx.hpp"
#include "game/com/scorefx/ScoreFx.hpp"

using effectstest::EffectsRig;

namespace {
using Pictures = std::vector<std::string>;
}

// A fresh rig for each mark keeps the effect under test at index 0 of fxHolder. Values without a
// picture of their own, such as 45 or 100, still add one child, which shows the picture named
// none.
TEST(VisualEffector, EachMarkShowsItsOwnPictureAndEveryOtherValueShowsNone) {
    const struct {
        int mark;
        const char* picture;
    } cases[] = {
        {10, "ten"},          {15, "fifteen"},       {20, "twenty"},           {25, "twentyfive"},
        {30, "thirty"},       {35, "thirtyfive"},    {40, "forty"},            {50, "fifty"},
        {60, "sixty"},        {-10, "minusten"},     {-15, "minusfifteen"},    {-20, "minustwenty"},
        {-25, "minustwentyfive"}, {-30, "minusthirty"}, {45, "none"},          {55, "none"},
        {70, "none"},         {0, "none"},           {-40, "none"},            {100, "none"},
    };
    for (const auto& c : cases) {
        EffectsRig rig;
        rig.effector->addScoreFx(c.mark, 100, 200);
        ASSERT_EQ(rig.effector->fxHolder->numChildren(), 1) << c.mark;
        EXPECT_EQ(rig.picturesOf(0), Pictures{c.picture}) << c.mark;
        auto fx = rig.effector->fxHolder->getChildAt(0);
        // The effect itself sits on the point, and its picture must spread evenly around it, so
        // the box measured below has the same centre of 100, 200.
        EXPECT_EQ(fx->x(), 100);
        EXPECT_EQ(fx->y(), 200);
        // The picture's middle stands on the point.
        const display::Rectangle box = fx->getBounds(rig.layer.get());
        EXPECT_DOUBLE_EQ(box.x + box.width / 2, 100) << c.mark;
        EXPECT_DOUBLE_EQ(box.y + box.height / 2, 200) << c.mark;
    }
    // A penalty shows the mark of minus its amount.
    for (const auto& [amount, picture] : {std::pair{20, "minustwenty"}, {10, "minusten"}, {30, "minusthirty"}, {0, "none"}}) {
        EffectsRig rig;
        rig.effector->removeMark(amount, 5, 6);
        EXPECT_EQ(rig.picturesOf(0), Pictures{picture}) << amount;
    }
}

TEST(VisualEffector, BonusLifeAndPlainBonusPicturesStandWhereTheirCallersSay) {
    EffectsRig rig;
    rig.effector->showBonusPack(Bonus::BONUS_SUPERSPEED, {300, 250});
    rig.effector->removeLife(600, 100);
    rig.effector->showBonus(400, 500);
    // Children stand in call order: 0 is the bonus pack, 1 the life, 2 the plain sign. The
    // assertion stops the test before a missing child is read.
    ASSERT_EQ(rig.effector->fxHolder->numChildren(), 3);
    EXPECT_EQ(rig.picturesOf(0), Pictures{"superspeed"});
    EXPECT_TRUE(std::dynamic_pointer_cast<ScoreFx>(rig.effector->fxHolder->getChildAt(0)));
    EXPECT_EQ(rig.effector->fxHolder->getChildAt(0)->x(), 300);
    EXPECT_EQ(rig.picturesOf(1), Pictures{"liveicon"});
    auto life = std::dynamic_pointer_cast<RemoveLifeFx>(rig.effector->fxHolder->getChildAt(1));
    ASSERT_TRUE(life);
    EXPECT_EQ(life->baseX, 600);
    EXPECT_EQ(life->baseY, 100);
    // The plain sign stands its height and 2 units above the point.
    EXPECT_EQ(rig.picturesOf(2), Pictures{"bonus"});
    // With a picture 24 units high, a point at 500 puts the sign at y 474.
    EXPECT_EQ(rig.effector->fxHolder->getChildAt(2)->y(), 500 - (24 + 2));
}

// A catch shows its points and its combo before the list runs: both take their first
// step in that same pass, through one entry of the list, which leaves one pass after
// the last effect has gone.
TEST(VisualEffector, TheLayerStepsFromTheListOnceAndLeavesItOnePassAfterTheLastEffect) {
    EffectsRig rig;
    int characterSteps = 0;
    // Stands for another user of the same list. Its entry must stay and be stepped on every pass
    // while the effector's entry comes and goes, so the list holds 1 entry at rest and 2 while
    // effects run.
    rig.layer->updates.add([&] { ++characterSteps; });
    rig.effector->addScoreFx(30, 100, 100);
    rig.effector->showCombo(20, 100, 100);
    // Two effects were added, yet the list grew by one, because the effects share a single entry.
    EXPECT_EQ(rig.layer->updates.length(), 2);

    rig.pass();
    // 0.6 is the scale after exactly one step. Finding it on both effects shows that neither
    // waited a pass nor was stepped twice.
    EXPECT_NEAR(rig.effector->fxHolder->getChildAt(0)->scaleX(), 0.6, 1e-12);
    EXPECT_NEAR(rig.effector->fxHolder->getChildAt(1)->scaleX(), 0.6, 1e-12);

    // A later mark joins the same step.
    for (int i = 0; i < 10; ++i) rig.pass();
    rig.effector->removeMark(10, 50, 50);
    EXPECT_EQ(rig.layer->updates.length(), 2);

    // One pass above and ten in the loop make 11. The limit of 500 turns an effect that stays
    // forever into a failed count instead of an endless loop.
    int passes = 11;
    while (rig.effector->fxHolder->numChildren() > 0 && passes < 500) {
        rig.pass();
        ++passes;
    }
    // The first two effects end with pass 42. The late mark came after pass 11, so it keeps the
    // holder filled until pass 53.
    EXPECT_EQ(passes, 11 + 42);  // the late mark lives its 42 steps
    // The entry is still present when the holder has just emptied; the next pass takes it out.
    EXPECT_EQ(rig.layer->updates.length(), 2);
    rig.pass();
    EXPECT_EQ(rig.layer->updates.length(), 1);
    // That extra pass is the 54th, and the character step ran in all of them, so removing the
    // effector's entry during a pass made its neighbour miss nothing.
    EXPECT_EQ(characterSteps, passes + 1);

    // A new effect brings the step back, once.
    rig.effector->addScoreFx(10, 0, 0);
    rig.effector->addScoreFx(10, 0, 0);
    // The second call must find the entry already in place: one for the character and one for the
    // effector.
    EXPECT_EQ(rig.layer->updates.length(), 2);
}

TEST(VisualEffector, CaptionAndNumberStayCentredOnTheirPointAtEveryScale) {
    const struct {
        // The three caption methods share one signature, so a member pointer runs the same checks
        // on each.
        void (VisualEffector::*show)(int, double, double);
        const char* caption;
        double captionWidth;
        double gap;
    } cases[] = {
        {&VisualEffector::showCombo, "combo", 90, 3},
        {&VisualEffector::showSuperRisk, "superrisked", 130, 8},
        {&VisualEffector::showNonStopHit, "nonstophits", 120, 8},
    };
    for (const auto& c : cases) {
        EffectsRig rig;
        (rig.effector.get()->*c.show)(20, 500, 300);
        // The caption is child 0 and the number child 1, and the bounds read below rely on that
        // order. The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        ASSERT_EQ(rig.picturesOf(0), (Pictures{c.caption, "twenty"})) << c.caption;
        auto fx = std::dynamic_pointer_cast<ScoreFx>(rig.effector->fxHolder->getChildAt(0));
        // The number begins `gap` units after the caption's right edge.
        const display::Rectangle caption = fx->getChildAt(0)->getBounds(fx.get());
        const display::Rectangle number = fx->getChildAt(1)->getBounds(fx.get());
        EXPECT_DOUBLE_EQ(caption.width, c.captionWidth);
        EXPECT_DOUBLE_EQ(number.x - caption.right(), c.gap) << c.caption;
        // For the combo the pair is 90 + 3 + 44 = 137 units wide, so at scale 1 it reaches 68.5
        // units to either side of x 500.
        EXPECT_DOUBLE_EQ(number.width, 44);
        int steps = 0;
        // The effect loses its parent when it ends, which ends the loop. The box is read before
        // each pass, so the state before the first step is checked too.
        while (fx->parent()) {
            // Measured in the layer, so both position and scale count. An offset that ignored the
            // scale would let the centre drift away from 500 as the scale changes.
            const display::Rectangle box = fx->getBounds(rig.layer.get());
            ASSERT_NEAR(box.x + box.width / 2, 500, 1e-9) << c.caption << " step " << steps << " scale " << fx->scaleX();
            ASSERT_NEAR(box.y + box.height / 2, 300, 1e-9) << c.caption << " step " << steps;
            rig.pass();
            ++steps;
        }
        EXPECT_EQ(steps, 42);
    }
}

TEST(VisualEffector, TheShockLoopsOnTheAnimationClockAboveTheMarksUntilRemoved) {
    EffectsRig rig;
    rig.effector->addScoreFx(10, 0, 0);
    rig.effector->showShockFx(580, 430);
    // The pointer is kept here so that the clip can still be examined after removeShock() clears
    // shockMc.
    auto shock = rig.effector->shockMc;
    ASSERT_TRUE(shock);
    EXPECT_TRUE(rig.stage->juggler().contains(shock));
    EXPECT_EQ(shock->numFrames(), 3);
    EXPECT_EQ(shock->fps(), 12);
    EXPECT_TRUE(shock->loop());
    EXPECT_EQ(shock->currentFrame(), 0);
    // A higher child index is drawn later, so the shock covers the marks.
    EXPECT_GT(rig.effector->getChildIndex(shock), rig.effector->getChildIndex(rig.effector->fxHolder));
    const display::Rectangle box = shock->getBounds(rig.layer.get());
    EXPECT_DOUBLE_EQ(box.x + box.width / 2, 580);
    EXPECT_DOUBLE_EQ(box.y + box.height / 2, 430);

    // The part paused: its list stands still, the marks with it, while the shock plays on.
    const double markScale = rig.effector->fxHolder->getChildAt(0)->scaleX();
    // Only the juggler advances here, without rig.pass(). At 12 frames a second, 1/6 s moves the
    // clip two frames, from 0 to 2; a further 1/12 s runs past the last of its 3 frames and wraps
    // to 0.
    rig.stage->juggler().advanceTime(1.0 / 6);
    EXPECT_EQ(shock->currentFrame(), 2);
    rig.stage->juggler().advanceTime(1.0 / 12);
    EXPECT_EQ(shock->currentFrame(), 0);
    EXPECT_EQ(rig.effector->fxHolder->getChildAt(0)->scaleX(), markScale);

    // Removal has to undo everything that showing set up: the effector's pointer, the juggler
    // entry and the place in the display tree. A clip left in the juggler would go on being
    // advanced.
    rig.effector->removeShock();
    EXPECT_FALSE(rig.effector->shockMc);
    EXPECT_FALSE(rig.stage->juggler().contains(shock));
    EXPECT_FALSE(shock->parent());
    EXPECT_TRUE(shock->isDisposed());
    rig.effector->removeShock();  // none shown: nothing happens

    // A new sting restarts the clip from its first frame.
    rig.effector->showShockFx(10, 10);
    EXPECT_EQ(rig.effector->shockMc->currentFrame(), 0);
    EXPECT_TRUE(rig.effector->shockMc->isPlaying());
}

TEST(VisualEffector, DisposingWithAShockAndMarksShownLeavesNothingBehind) {
    effectstest::DebugLines log;
    EffectsRig rig;
    rig.effector->addScoreFx(10, 0, 0);
    rig.effector->showCombo(20, 0, 0);
    rig.effector->showShockFx(580, 430);
    auto shock = rig.effector->shockMc;
    auto holder = rig.effector->fxHolder;
    auto mark = holder->getChildAt(0);
    // One pass first, so the effects are already running and the layer's step is in use when the
    // disposal comes.
    rig.pass();
    rig.effector->dispose();

    EXPECT_TRUE(log.any("[VisualEffector] dispose"));
    EXPECT_FALSE(rig.stage->juggler().contains(shock));
    EXPECT_TRUE(shock->isDisposed());
    EXPECT_TRUE(mark->isDisposed());
    EXPECT_FALSE(holder->parent());
    EXPECT_EQ(rig.effector->numChildren(), 0);
    // Nothing else uses the list in this test, so 0 means the effector's entry went during the
    // disposal, not one pass later as it does when effects run out.
    EXPECT_EQ(rig.layer->updates.length(), 0);
    // Late calls after the disposal add nothing to the list.
    rig.effector->addScoreFx(10, 0, 0);
    EXPECT_EQ(rig.layer->updates.length(), 0);
    // A shock still held by the juggler would be advanced here, after its disposal.
    rig.stage->juggler().advanceTime(1);
}

// An atlas that lacks pictures, or no atlas at all: the catch that asked goes on, the
// effect is left out with an error line, and the list gets no step for nothing.
TEST(VisualEffector, AMissingPictureLeavesTheEffectOutAndPlayGoesOn) {
    // Opened before the rigs, because the line about a missing atlas is written while a rig is
    // being built.
    effectstest::DebugLines log;
    // Entries are name:widthxheight. The combo finds its number here but not its caption, and is
    // then left out whole rather than shown in part.
    EffectsRig sparse(effectstest::atlasOf({"ten:40x30", "twenty:44x30"}));
    sparse.effector->addScoreFx(35, 0, 0);
    sparse.effector->showCombo(20, 0, 0);
    sparse.effector->showBonusPack("mystery", {0, 0});
    sparse.effector->removeLife(0, 0);
    sparse.effector->showShockFx(0, 0);
    sparse.effector->removeShock();
    EXPECT_EQ(sparse.effector->fxHolder->numChildren(), 0);
    EXPECT_EQ(sparse.layer->updates.length(), 0);
    EXPECT_TRUE(log.any("no picture thirtyfive in fxfbc102/fxpack.atfsoli"));
    EXPECT_TRUE(log.any("no picture combo"));
    EXPECT_TRUE(log.any("no picture mystery"));
    EXPECT_TRUE(log.any("no frames shockfx"));
    // Failed effects leave the effector usable: 10 has its picture and is shown.
    sparse.effector->addScoreFx(10, 0, 0);
    EXPECT_EQ(sparse.effector->fxHolder->numChildren(), 1);

    EffectsRig none(nullptr);
    EXPECT_TRUE(log.any("no atlas fxfbc102/fxpack.atfsoli"));
    none.effector->addScoreFx(10, 0, 0);
    none.effector->showSuperRisk(20, 0, 0);
    none.effector->showShockFx(0, 0);
    none.effector->dispose();
    EXPECT_EQ(none.layer->updates.length(), 0);
}

// The bonus and caption sounds play with their effects, also when a picture is missing.
TEST(VisualEffector, BonusAndCaptionsPlayTheirSounds) {
    // A sound manager with nothing registered: each play writes "There is no sound id:".
    if (!KLG::soundMan()) KLG::initSoundManager(std::make_shared<TKSoundManager>(nullptr));
    // A null sound marks the effects that must stay silent. The others point at the SoundList
    // strings themselves, so a changed path needs no edit here.
    const struct {
        std::function<void(VisualEffector&)> show;
        const std::string* sound;
    } cases[] = {
        {[](VisualEffector& fx) { fx.showBonusPack(Bonus::BONUS_POTION_FLY, {0, 0}); }, &SoundList::BONUS},
        {[](VisualEffector& fx) { fx.showBonusPack("mystery", {0, 0}); }, &SoundList::BONUS},
        {[](VisualEffector& fx) { fx.showCombo(30, 0, 0); }, &SoundList::COMBO},
        {[](VisualEffector& fx) { fx.showSuperRisk(20, 0, 0); }, &SoundList::COMBO},
        {[](VisualEffector& fx) { fx.showNonStopHit(20, 0, 0); }, &SoundList::COMBO},
        {[](VisualEffector& fx) { fx.addScoreFx(20, 0, 0); }, nullptr},
        {[](VisualEffector& fx) { fx.removeMark(20, 0, 0); }, nullptr},
    };
    for (const auto& c : cases) {
        // A new log for each case, so that a line from an earlier one can't satisfy this one.
        effectstest::DebugLines log;
        EffectsRig rig;
        c.show(*rig.effector);
        // Checks both directions at once: a silent effect must write no such line, and one with a
        // sound must. The id itself is compared below.
        EXPECT_EQ(log.any("There is no sound id:"), c.sound != nullptr);
        if (c.sound) {
            EXPECT_TRUE(log.any("[TKSoundManager] There is no sound id:" + *c.sound));
        }
    }
}
