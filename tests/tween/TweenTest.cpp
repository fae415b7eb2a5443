/*
 * Checks the easing curves and the tweens that apply them. A tween gets its target, duration and
 * end values, is held by a Juggler, and moves when the test calls advanceTime, so steps picked by
 * hand make the expected values easy to work out. The cases cover start values, delay, repeats,
 * callbacks, removal by target and disposal of the target. No test shares state with another.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/tween/Juggler.hpp"
#include "platform/tween/Transition.hpp"
#include "platform/tween/Tween.hpp"

using tween::Transition;
using tween::Tween;

TEST(Transition, CurvesAtKnownPoints) {
    struct Case {
        Transition t;
        double at;
        double value;
    };
    // The quadratic rows can be worked by hand: EaseOut at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and
    // EaseInOut at 0.25 is 2 * 0.25 * 0.25 = 0.125. The back and elastic rows are sampled where
    // the curve is above 1, so a ratio clamped to 0..1 would fail here.
    const Case cases[] = {
        {Transition::Linear, 0.3, 0.3},
        {Transition::EaseIn, 0.5, 0.25},
        {Transition::EaseOut, 0.5, 0.75},
        {Transition::EaseOut, 0.25, 0.4375},
        {Transition::EaseInOut, 0.25, 0.125},
        {Transition::EaseInOut, 0.75, 0.875},
        {Transition::EaseOutBack, 0.5, 1.0876975},
        {Transition::EaseOutBounce, 0.5, 0.765625},
        {Transition::EaseOutElastic, 0.1, 1.25},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(tween::transitionRatio(c.t, c.at), c.value, 1e-6) << int(c.t) << " at " << c.at;
    }
    // Whatever a curve does in between, it must start at 0 and end at 1, or a tween would jump on
    // its first tick or miss its end value.
    for (Transition t : {Transition::Linear, Transition::EaseIn, Transition::EaseOut, Transition::EaseInOut,
                         Transition::EaseOutBack, Transition::EaseOutElastic, Transition::EaseOutBounce}) {
        EXPECT_NEAR(tween::transitionRatio(t, 0), 0, 1e-12) << int(t);
        EXPECT_NEAR(tween::transitionRatio(t, 1), 1, 1e-12) << int(t);
    }
}

TEST(Tween, MovesFromTheValuesAtItsStartWithQuadraticEaseOutByDefault) {
    tween::Juggler juggler;
    auto heading = std::make_shared<display::Quad>(100, 20);
    heading->setY(384);
    heading->setScale(0);
    auto t = juggler.tween(heading, 0.5, {{Tween::Property::Y, 70}, {Tween::Property::ScaleX, 1}, {Tween::Property::ScaleY, 1}});
    EXPECT_EQ(t->transition(), Transition::EaseOut);
    // The tween already exists at this point, so reading the start value on creation would give
    // 384 and fail the check below.
    heading->setY(400);  // moved before the first tick: the tween starts from here
    juggler.advanceTime(0.25);
    // Half of the 0.5 s gives an eased ratio of 1 - 0.5 * 0.5 = 0.75, so y is 400 - 330 * 0.75 =
    // 152.5.
    EXPECT_DOUBLE_EQ(heading->y(), 400 + (70 - 400) * 0.75);
    EXPECT_DOUBLE_EQ(heading->scaleX(), 0.75);
    juggler.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(heading->y(), 70);
    EXPECT_DOUBLE_EQ(heading->scaleY(), 1);
    EXPECT_TRUE(t->isComplete());
    // A finished tween leaves the juggler by itself; the handle kept in t can still be asked for
    // its state.
    EXPECT_FALSE(juggler.contains(t));
}

TEST(Tween, AnimatesEveryPropertyToItsEnd) {
    tween::Juggler juggler;
    auto q = std::make_shared<display::Quad>(10, 10);
    struct Case {
        Tween::Property p;
        double end;
        // Pointer to the getter that reads back the property p, so one loop can check them all.
        double (display::DisplayObject::*read)() const;
    };
    const Case cases[] = {
        {Tween::Property::X, 30, &display::DisplayObject::x},
        {Tween::Property::Y, -5, &display::DisplayObject::y},
        {Tween::Property::ScaleX, 2, &display::DisplayObject::scaleX},
        {Tween::Property::ScaleY, 0.5, &display::DisplayObject::scaleY},
        {Tween::Property::Alpha, 0.25, &display::DisplayObject::alpha},
        {Tween::Property::Width, 40, &display::DisplayObject::width},
        {Tween::Property::Height, 7, &display::DisplayObject::height},
        {Tween::Property::Rotation, 1.5, &display::DisplayObject::rotation},
    };
    // The same quad serves every row, so each tween starts from what the earlier rows left behind.
    // Only the end value is checked, which keeps the rows independent of those starts.
    for (const Case& c : cases) {
        auto t = std::make_shared<Tween>(q, 1.0, Transition::Linear);
        t->animate(c.p, c.end);
        juggler.add(t);
        // Twice the duration in one step: the tween has to stop at its end value and not run past
        // it.
        juggler.advanceTime(2.0);
        EXPECT_NEAR(((*q).*c.read)(), c.end, 1e-9) << int(c.p);
    }
}

TEST(Tween, CallbacksGetTheirArgumentListsInOrder) {
    tween::Juggler juggler;
    auto q = std::make_shared<display::Quad>(10, 10);
    auto t = std::make_shared<Tween>(q, 0.2, Transition::Linear);
    t->moveTo(10, 20);
    std::vector<std::string> seen;
    // The cast throws unless the stored type matches exactly, which is why the lists below wrap
    // their text in std::string: a bare literal would be held as a const char pointer.
    auto record = [&seen](const Tween::Args& args) {
        std::string line = std::any_cast<std::string>(args.at(0));
        if (args.size() > 1) line += std::to_string(std::any_cast<int>(args[1]));
        seen.push_back(line);
    };
    t->onStart(record, {std::string("start")});
    t->onUpdate(record, {std::string("update")});
    t->onComplete(record, {std::string("complete"), 7});
    t->setDelay(0.1);
    juggler.add(t);
    juggler.advanceTime(0.05);
    EXPECT_TRUE(seen.empty());  // still in its delay
    EXPECT_EQ(q->x(), 0);
    // 0.2 s have now passed, 0.1 of them in the delay, so the tween is 0.1 s into its 0.2 s and x
    // is half of 10. The time beyond the delay counts within the same tick, which gives both
    // "start" and the first "update".
    juggler.advanceTime(0.15);
    EXPECT_DOUBLE_EQ(q->x(), 5);
    juggler.advanceTime(0.5);  // overshoots: ends exactly at the end values
    EXPECT_DOUBLE_EQ(q->y(), 20);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "update", "update", "complete7"}));
}

TEST(Tween, RepeatCountRunsItAgainFromTheSameStart) {
    tween::Juggler juggler;
    auto q = std::make_shared<display::Quad>(10, 10);
    auto t = std::make_shared<Tween>(q, 1.0, Transition::Linear);
    t->fadeTo(0);
    // The count is the total number of runs, not the extra ones: the tween ends after 2 s, and
    // onComplete is called after the last run only.
    t->setRepeatCount(2);
    int completes = 0;
    t->onComplete([&] { ++completes; });
    juggler.add(t);
    juggler.advanceTime(1.0);
    EXPECT_EQ(q->alpha(), 0);
    juggler.advanceTime(0.5);
    // Halfway through the second run alpha is 0.5, so the run began again at 1 and not at the 0
    // where the first one ended.
    EXPECT_DOUBLE_EQ(q->alpha(), 0.5);
    EXPECT_EQ(completes, 0);
    juggler.advanceTime(0.5);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(juggler.contains(t));
}

TEST(Tween, RemoveTweensStopsAnObjectsTweensAndANewOneStartsWithoutAJump) {
    tween::Juggler juggler;
    auto bar = std::make_shared<display::Sprite>();
    auto other = std::make_shared<display::Sprite>();
    bool completed = false;
    auto open = juggler.tween(bar, 0.4, {{Tween::Property::X, 100}});
    open->onComplete([&] { completed = true; });
    auto keep = juggler.tween(other, 0.4, {{Tween::Property::X, 100}});
    juggler.advanceTime(0.2);
    const double reached = bar->x();
    EXPECT_TRUE(juggler.containsTweens(bar.get()));
    // Removal goes by target: it takes the tweens of bar, leaves those of other, and does not call
    // onComplete.
    juggler.removeTweens(bar.get());
    EXPECT_FALSE(juggler.containsTweens(bar.get()));
    EXPECT_TRUE(juggler.containsTweens(other.get()));
    juggler.tween(bar, 0.4, {{Tween::Property::X, -50}});
    juggler.advanceTime(0.001);
    // The first tween stopped at 75. After 0.001 s of 0.4 s the new one has an eased ratio near
    // 0.005, so it has moved about 0.6 of its 125 units, within the tolerance of 1.
    EXPECT_NEAR(bar->x(), reached, 1.0);
    juggler.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(bar->x(), -50);
    EXPECT_FALSE(completed);
}

TEST(Tween, DisposingTheTargetStopsItsTweensAtOnce) {
    tween::Juggler juggler;
    auto panel = std::make_shared<display::Sprite>();
    bool completed = false;
    auto t = juggler.tween(panel, 0.5, {{Tween::Property::Y, 70}});
    t->onComplete([&] { completed = true; });
    juggler.advanceTime(0.1);
    panel->dispose();
    EXPECT_FALSE(juggler.contains(t));
    // A tween whose target is disposed counts as complete, yet its onComplete is not called, so
    // isComplete alone does not mean that the end value was reached.
    EXPECT_TRUE(t->isComplete());
    std::weak_ptr<display::Sprite> watch = panel;
    panel.reset();
    juggler.advanceTime(1.0);
    EXPECT_FALSE(completed);
    t.reset();
    // With panel and t both released, the expired pointer shows that the juggler no longer keeps
    // the sprite alive.
    EXPECT_TRUE(watch.expired());
}

TEST(Tween, ATweenMadeOnADisposedTargetDoesNothing) {
    tween::Juggler juggler;
    auto q = std::make_shared<display::Quad>(10, 10);
    q->dispose();
    bool started = false;
    // A disposed target still yields a tween object, so callers can set callbacks on it without a
    // null check.
    auto t = juggler.tween(q, 0.5, {{Tween::Property::X, 70}});
    t->onStart([&] { started = true; });
    juggler.advanceTime(1.0);
    EXPECT_EQ(q->x(), 0);
    EXPECT_FALSE(started);
    EXPECT_FALSE(juggler.contains(t));
}
