/*
 * Feeds pointer events into Stage::processTouch and checks who hears them. A Began picks the
 * topmost object that can be hit and fixes it as the target for that pointer id; later phases go
 * to the same target wherever the pointer is, and the events bubble up to its ancestors. Buttons
 * build on this and turn a press and release into a bubbling "triggered". Each pointer id keeps
 * its own state in the stage, so tests must end a touch before reusing its id, unless the missing
 * end is the point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestTextures.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TouchEvent.hpp"

using namespace display;

namespace {

// Three overlapping children in one layer, lowest first: a background filling the stage, a frog
// over 100 to 150 both ways, and a label over x 90 to 190 and y 90 to 120. The point (120, 120)
// used below is inside the frog and exactly on the label's bottom edge, which counts as a hit.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    std::shared_ptr<Quad> background = std::make_shared<Quad>(400, 300);
    std::shared_ptr<Quad> frog = std::make_shared<Quad>(50, 50);
    std::shared_ptr<TextField> label = std::make_shared<TextField>(100, 30, "000000");
    Scene() {
        layer->setName("layer");
        background->setName("background");
        frog->setName("frog");
        frog->setX(100);
        frog->setY(100);
        label->setName("label");
        label->setX(90);
        label->setY(90);
        layer->addChild(background);
        layer->addChild(frog);
        layer->addChild(label);
        stage->addChild(layer);
    }
};

// Writes one line per event in the form listener:phase:target. The listener keeps references to
// the log and the object, so both must live for as long as touches are processed.
struct TouchLog {
    std::vector<std::string> lines;
    void listen(DisplayObject& object) {
        object.addEventListener("touch", [this, &object](Event& e) {
            auto& te = dynamic_cast<TouchEvent&>(e);
            // Used without a null check: a listener hears only touches on itself or its
            // descendants, and for those getTouch finds the touch.
            const Touch* t = te.getTouch(object);
            lines.push_back(object.name() + ":" + std::string(toString(t->phase)) + ":" + t->target->name());
        });
    }
};

}  // namespace

TEST(Touch, TargetIsTheTopmostVisibleTouchableObjectAndBubbles) {
    Scene s;
    TouchLog log;
    log.listen(*s.layer);
    s.stage->processTouch(0, TouchPhase::Began, 120, 120);
    EXPECT_EQ(log.lines.back(), "layer:began:label");  // the label is on top
    s.stage->processTouch(0, TouchPhase::Ended, 120, 120);

    s.label->setTouchable(false);  // untouchable labels let taps through
    s.stage->processTouch(1, TouchPhase::Began, 120, 120);
    s.stage->processTouch(1, TouchPhase::Ended, 120, 120);
    EXPECT_EQ(log.lines.back(), "layer:ended:frog");

    s.frog->setVisible(false);
    s.stage->processTouch(2, TouchPhase::Began, 120, 120);
    EXPECT_EQ(log.lines.back(), "layer:began:background");
    s.stage->processTouch(2, TouchPhase::Ended, 120, 120);

    s.layer->setTouchable(false);  // a paused layer: its whole subtree is out
    s.stage->processTouch(3, TouchPhase::Began, 120, 120);
    // Still the line from the end of pointer 2: with its whole subtree out of reach, the layer
    // hears nothing of pointer 3 and the log does not grow.
    EXPECT_EQ(log.lines.back(), "layer:ended:background");
}

TEST(Touch, TargetIsFixedFromBeganUntilEnded) {
    Scene s;
    s.label->setTouchable(false);
    TouchLog log;
    log.listen(*s.layer);
    s.stage->processTouch(7, TouchPhase::Began, 120, 120);
    s.stage->processTouch(7, TouchPhase::Moved, 10, 10);
    s.stage->processTouch(7, TouchPhase::Ended, 300, 250);
    // Both later points lie over the background, yet the frog stays the target, because the hit
    // test runs only at Began.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"layer:began:frog", "layer:moved:frog", "layer:ended:frog"}));
    // After the end, the pointer starts afresh.
    s.stage->processTouch(7, TouchPhase::Began, 300, 250);
    EXPECT_EQ(log.lines.back(), "layer:began:background");
}

TEST(Touch, MovesAndEndsWithoutABeganAreIgnored) {
    Scene s;
    TouchLog log;
    log.listen(*s.layer);
    s.stage->processTouch(0, TouchPhase::Moved, 10, 10);  // a hovering mouse
    s.stage->processTouch(0, TouchPhase::Ended, 10, 10);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Touch, GetTouchAnswersOnlyForTheTargetsAncestorsAndLocationFollowsScale) {
    Scene s;
    s.layer->setScale(0.5);
    s.layer->setX(20);
    auto hud = std::make_shared<Sprite>();
    s.stage->addChild(hud);
    std::optional<Point> where;
    // Starts as true, so that the false at the end proves the handler ran and found no touch for
    // the hud.
    bool hudHasTouch = true;
    s.layer->addEventListener("touch", [&](Event& e) {
        auto& te = dynamic_cast<TouchEvent&>(e);
        // Asking for Ended gives null during Began, which is why the location is still unset after
        // the first event.
        if (const Touch* t = te.getTouch(*s.layer, TouchPhase::Ended)) where = t->getLocation(*s.layer);
        hudHasTouch = te.getTouch(*hud) != nullptr;
    });
    s.stage->processTouch(0, TouchPhase::Began, 70, 60);
    EXPECT_FALSE(where);
    s.stage->processTouch(0, TouchPhase::Ended, 70, 60);
    ASSERT_TRUE(where);
    // The layer's offset and scale are undone: (70 - 20) / 0.5 = 100 and 60 / 0.5 = 120.
    EXPECT_DOUBLE_EQ(where->x, 100);
    EXPECT_DOUBLE_EQ(where->y, 120);
    EXPECT_FALSE(hudHasTouch);
}

TEST(Touch, NothingUnderThePointMeansTheStage) {
    Stage* heard = nullptr;
    auto stage = std::make_shared<Stage>(100, 100);
    // The cast gives null for a target of another type, so a non-null result shows the stage
    // itself was the target.
    stage->addEventListener("touch", [&](Event& e) { heard = dynamic_cast<Stage*>(e.targetObject()); });
    stage->processTouch(0, TouchPhase::Began, 50, 50);
    EXPECT_EQ(heard, stage.get());
}

TEST(Touch, ClipRectLimitsHits) {
    Scene s;
    auto bar = std::make_shared<Sprite>();
    auto content = std::make_shared<Quad>(200, 40);
    content->setName("barContent");
    bar->addChild(content);
    // The content is 200 wide, but only its first 50 units can be hit: x = 30 finds it, while x =
    // 150 is inside the content and outside the clip.
    bar->setClipRect(Rectangle{0, 0, 50, 40});
    s.stage->addChild(bar);
    TouchLog log;
    log.listen(*s.stage);
    s.stage->processTouch(0, TouchPhase::Began, 30, 20);
    // The listener here is the stage, which has no name, so the line starts with the colon.
    EXPECT_EQ(log.lines.back(), ":began:barContent");
    s.stage->processTouch(0, TouchPhase::Ended, 30, 20);
    s.stage->processTouch(1, TouchPhase::Began, 150, 20);  // outside the clip: falls to the layer
    EXPECT_EQ(log.lines.back(), ":began:background");
}

namespace {

// Two 80 x 40 buttons in a row at y = 50: resume covers x 0 to 80 and quit 100 to 180, both from y
// 50 to 90. Taps at (40, 70) and (140, 70) therefore hit their centres.
struct Panel {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    std::shared_ptr<Sprite> row = std::make_shared<Sprite>();
    std::shared_ptr<Button> resume = std::make_shared<Button>(pictureTexture(80, 40, "ui#play"));
    std::shared_ptr<Button> quit = std::make_shared<Button>(pictureTexture(80, 40, "ui#quit"), "QUIT");
    std::vector<std::string> triggered;
    Panel() {
        resume->setName("resume");
        quit->setName("quit");
        quit->setX(100);
        row->addChild(resume);
        row->addChild(quit);
        row->setY(50);
        stage->addChild(row);
        // The listener sits on the row and logs the event's target, so a name appears only if the
        // event bubbles and still points to the button. It captures this, so a Panel must not be
        // copied or moved.
        row->addEventListener("triggered", [this](Event& e) { triggered.push_back(e.targetObject()->name()); });
    }
    void tap(double x, double y) {
        stage->processTouch(0, TouchPhase::Began, x, y);
        stage->processTouch(0, TouchPhase::Ended, x, y);
    }
};

}  // namespace

TEST(Button, TapDispatchesBubblingTriggeredNamedByTheButton) {
    Panel p;
    p.tap(40, 70);
    p.tap(140, 70);  // on the caption: it lets the tap through to the button's picture
    EXPECT_EQ(p.triggered, (std::vector<std::string>{"resume", "quit"}));
}

TEST(Button, ShrinksWhilePressedAndCancelsWhenDraggedAway) {
    Panel p;
    p.stage->processTouch(0, TouchPhase::Began, 40, 70);
    EXPECT_TRUE(p.resume->isDown());
    EXPECT_LT(p.resume->getBounds(p.row).width, 80);
    p.stage->processTouch(0, TouchPhase::Moved, 390, 290);
    EXPECT_FALSE(p.resume->isDown());
    EXPECT_DOUBLE_EQ(p.resume->getBounds(p.row).width, 80);
    // The release is back on the button, but the drag already cancelled the press, and returning
    // does not revive it.
    p.stage->processTouch(0, TouchPhase::Ended, 40, 70);
    EXPECT_TRUE(p.triggered.empty());
    // Ending away from it without a move does not trigger either.
    p.stage->processTouch(1, TouchPhase::Began, 40, 70);
    // The release still goes to the button as the fixed target, so the button has to look at where
    // the pointer ended before it triggers.
    p.stage->processTouch(1, TouchPhase::Ended, 390, 290);
    EXPECT_TRUE(p.triggered.empty());
}

// Two fingers on one button: the tap is the first finger's, and only its release counts.
TEST(Button, OnlyThePointerThatPressedItReleasesIt) {
    Panel p;
    p.stage->processTouch(1, TouchPhase::Began, 40, 70);
    p.stage->processTouch(2, TouchPhase::Began, 50, 70);
    // The second finger also has the button as its target, so its move and end do arrive there;
    // the button must compare pointer ids to ignore them.
    p.stage->processTouch(2, TouchPhase::Moved, 390, 290);  // the second finger strays
    EXPECT_TRUE(p.resume->isDown());
    p.stage->processTouch(2, TouchPhase::Ended, 390, 290);
    EXPECT_TRUE(p.triggered.empty());
    EXPECT_TRUE(p.resume->isDown());
    p.stage->processTouch(1, TouchPhase::Ended, 40, 70);
    EXPECT_EQ(p.triggered, std::vector<std::string>{"resume"});
    EXPECT_FALSE(p.resume->isDown());
    // A second finger lifted on it while the first is held triggers nothing either.
    p.stage->processTouch(3, TouchPhase::Began, 40, 70);
    p.stage->processTouch(4, TouchPhase::Began, 40, 70);
    p.stage->processTouch(4, TouchPhase::Ended, 40, 70);
    EXPECT_EQ(p.triggered.size(), 1u);
    p.stage->processTouch(3, TouchPhase::Ended, 40, 70);
    EXPECT_EQ(p.triggered.size(), 2u);
}

// A pointer that begins again without an end (its release was lost on the way) ends its
// first touch where it was, so the first button does not stay pressed.
TEST(Button, APressBegunAgainEndsTheFirstWhereItWas) {
    Panel p;
    p.stage->processTouch(0, TouchPhase::Began, 40, 70);
    // (45, 72) is still on the button, so ending the lost touch there counts as a proper tap.
    p.stage->processTouch(0, TouchPhase::Moved, 45, 72);
    p.stage->processTouch(0, TouchPhase::Began, 140, 70);
    EXPECT_FALSE(p.resume->isDown());
    EXPECT_TRUE(p.quit->isDown());
    p.stage->processTouch(0, TouchPhase::Ended, 140, 70);
    // "resume" comes from the first touch, ended by the second Began before quit is pressed;
    // "quit" comes from the real release.
    EXPECT_EQ(p.triggered, (std::vector<std::string>{"resume", "quit"}));
}

TEST(Button, DisabledNeverTriggersAndKeepsItsSizeWhenAskedTo) {
    Panel p;
    p.resume->setEnabled(false);
    p.tap(40, 70);
    EXPECT_TRUE(p.triggered.empty());
    p.resume->setEnabled(true);
    // A factor of 1 keeps the pressed width at 80, and the press still triggers.
    p.resume->setScaleWhenDown(1);
    p.stage->processTouch(0, TouchPhase::Began, 40, 70);
    EXPECT_DOUBLE_EQ(p.resume->getBounds(p.row).width, 80);
    p.stage->processTouch(0, TouchPhase::Ended, 40, 70);
    EXPECT_EQ(p.triggered, (std::vector<std::string>{"resume"}));
}

TEST(Button, HandlerMayDisposeThePanelHoldingTheButton) {
    Panel p;
    int stageHeard = 0;
    p.stage->addEventListener("triggered", [&](Event&) { ++stageHeard; });
    p.row->addEventListener("triggered", [&p](Event&) {
        // The handler disposes the row and drops the panel's pointers to it and both buttons while
        // their event is still under way. The dispatch must keep what it needs alive, and the
        // stage must still hear the event although the row has left it.
        p.stage->removeChild(p.row, true);
        p.row.reset();
        p.resume.reset();
        p.quit.reset();
    });
    p.tap(40, 70);
    EXPECT_EQ(stageHeard, 1);
    EXPECT_EQ(p.stage->numChildren(), 0);
}

TEST(Touch, EachPointerKeepsItsOwnTarget) {
    Scene s;
    s.label->setTouchable(false);
    TouchLog log;
    log.listen(*s.layer);
    s.stage->processTouch(1, TouchPhase::Began, 120, 120);  // the frog
    s.stage->processTouch(2, TouchPhase::Began, 300, 250);  // the background
    // The pointers cross over, each ending where the other began; a new hit test at the end would
    // swap the two targets.
    s.stage->processTouch(1, TouchPhase::Ended, 300, 250);
    s.stage->processTouch(2, TouchPhase::Ended, 120, 120);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"layer:began:frog", "layer:began:background", "layer:ended:frog",
                                                   "layer:ended:background"}));
}
