/*
 * Drives a whole Stage through its two recurring jobs, advancing time and painting. advanceTime
 * runs the stage's juggler first and then sends "enterFrame" through the tree, parents before
 * children, while handlers may change that tree. paint walks the same tree into a Painter, which
 * either records what it gets or just counts it. The last two tests demand that both jobs stop
 * using the heap after one warm-up frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RecordingPainter.hpp"
#include "TestTextures.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "TestFont.hpp"
#include "platform/tween/DelayedCall.hpp"

#include "AllocationCount.hpp"

using namespace display;

namespace {

std::shared_ptr<Sprite> sprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

}  // namespace

TEST(EnterFrame, ReachesListenersInDisplayOrderAfterTheJuggler) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = sprite("a"), a1 = sprite("a1"), b = sprite("b");
    a->addChild(a1);
    stage->addChild(a);
    stage->addChild(b);
    std::vector<std::string> seen;
    // Listeners are added in the order b, a1, a, the reverse of the display order, so the order
    // seen can only come from the walk through the tree.
    for (auto* o : {b.get(), a1.get(), a.get()}) {
        o->addEventListener("enterFrame", [&seen, o](Event& e) {
            // The event carries the step as a double, and any_cast throws on another type.
            // to_string gives "0.020000", cut to "0.02".
            seen.push_back(o->name() + "=" + std::to_string(std::any_cast<double>(e.data())).substr(0, 4));
        });
    }
    // Due at 0.01 s, the call falls inside the 0.02 s step, so it runs in the same advanceTime as
    // the events and shows which comes first.
    stage->juggler().delayedCall(0.01, [&] { seen.push_back("clock"); });
    stage->advanceTime(0.02);
    EXPECT_EQ(seen, (std::vector<std::string>{"clock", "a=0.02", "a1=0.02", "b=0.02"}));
}

TEST(EnterFrame, ObjectsRemovedOrDisposedDuringTheWalkAreSkipped) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = sprite("a"), b = sprite("b"), c = sprite("c"), d = sprite("d");
    for (auto& o : {a, b, c, d}) stage->addChild(o);
    std::vector<std::string> seen;
    a->addEventListener("enterFrame", [&](Event&) {
        seen.push_back("a");
        b->removeFromParent();      // leaves the stage
        c->dispose();               // disposed in place
        // The late sprite changes the child list in the middle of the walk; it has no listener, so
        // it leaves no entry in the log.
        stage->addChild(sprite("late"));
    });
    b->addEventListener("enterFrame", [&](Event&) { seen.push_back("b"); });
    c->addEventListener("enterFrame", [&](Event&) { seen.push_back("c"); });
    d->addEventListener("enterFrame", [&](Event&) {
        seen.push_back("d");
        d->removeFromParent(true);  // disposes itself inside its own handler
    });
    stage->advanceTime(1.0 / 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "d"}));
    seen.clear();
    stage->advanceTime(1.0 / 60);
    // On the second pass b and d are off the stage and c is disposed. The handler of a runs again,
    // so removing b when it has no parent and disposing c twice must both be harmless.
    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
}

TEST(Paint, WalksInDrawOrderSkippingHiddenAndTransparentAndApplyingClips) {
    auto stage = std::make_shared<Stage>(200, 100);
    auto back = std::make_shared<Quad>(200, 100, 0x112233);
    back->setBlendMode(BlendMode::None);
    auto hidden = std::make_shared<Quad>(10, 10, 0x444444);
    hidden->setVisible(false);
    auto clear = std::make_shared<Quad>(10, 10, 0x555555);
    clear->setAlpha(0);
    auto bar = std::make_shared<Sprite>();
    bar->setX(38);
    bar->setScale(2);
    bar->setClipRect(Rectangle{0, 0, 30, 20});
    bar->setAlpha(0.5);
    auto icon = std::make_shared<Image>(pictureTexture(16, 8));
    icon->setX(4);
    auto grey = std::make_shared<ColorMatrixFilter>();
    grey->adjustSaturation(-0.9);
    bar->setFilter(grey);
    bar->addChild(icon);
    for (auto o : std::initializer_list<std::shared_ptr<DisplayObject>>{back, hidden, clear, bar}) stage->addChild(o);

    RecordingPainter painter;
    stage->paint(painter);
    // The hidden quad and the one with alpha 0 leave no entry, so four remain: the back quad, then
    // the icon between the push and pop of the bar's clip.
    ASSERT_EQ(painter.entries.size(), 4u);
    EXPECT_EQ(painter.entries[0].kind, RecordingPainter::Entry::Quad);
    EXPECT_EQ(painter.entries[0].quad.color, 0x112233u);
    EXPECT_EQ(painter.entries[0].quad.bitmap, nullptr);
    EXPECT_EQ(painter.entries[0].quad.blend, BlendMode::None);
    ASSERT_EQ(painter.entries[1].kind, RecordingPainter::Entry::PushClip);
    // The clip arrives in screen units: the bar's 30 x 20 rectangle, scaled by 2, becomes 60 x 40
    // and starts at the bar's x.
    EXPECT_FLOAT_EQ(painter.entries[1].clip.x, 38);
    EXPECT_FLOAT_EQ(painter.entries[1].clip.width, 60);
    EXPECT_FLOAT_EQ(painter.entries[1].clip.height, 40);
    const PaintQuad& q = painter.entries[2].quad;
    ASSERT_NE(q.bitmap, nullptr);
    // Corner 0 is the top left and corner 2 the bottom right.
    EXPECT_FLOAT_EQ(q.corners[0].x, 46);  // 38 + 2 × 4
    EXPECT_FLOAT_EQ(q.corners[2].x, 78);  // + 2 × 16
    EXPECT_FLOAT_EQ(q.corners[2].y, 16);
    EXPECT_FLOAT_EQ(q.corners[2].u, 1);
    // Alpha and filter are set on the bar but have to arrive on its child's quad, since the bar
    // draws nothing itself. The saturation is 1 - 0.9 = 0.1.
    EXPECT_FLOAT_EQ(q.alpha, 0.5f);
    EXPECT_NEAR(q.saturation, 0.1f, 1e-6);
    EXPECT_EQ(painter.entries[3].kind, RecordingPainter::Entry::PopClip);
}

TEST(Paint, TrimmedPictureIsDrawnInsideItsFrame) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto sheet = pictureTexture(100, 50, "sheet");
    // The 20 x 10 region is the trimmed picture, and the negative frame offset places it at (3, 4)
    // inside a 30 x 20 frame. On screen it spans x from 3 to 23; on the 100 x 50 sheet u runs from
    // 50 / 100 to 70 / 100 and v ends at 20 / 50.
    auto fly = Texture::fromTexture(*sheet, {50, 10, 20, 10}, Rectangle{-3, -4, 30, 20}, "sheet#fly");
    auto image = std::make_shared<Image>(fly);
    stage->addChild(image);
    RecordingPainter painter;
    stage->paint(painter);
    const auto quads = painter.quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].corners[0].x, 3);
    EXPECT_FLOAT_EQ(quads[0].corners[0].y, 4);
    EXPECT_FLOAT_EQ(quads[0].corners[2].x, 23);
    EXPECT_FLOAT_EQ(quads[0].corners[0].u, 0.5f);
    EXPECT_FLOAT_EQ(quads[0].corners[2].u, 0.7f);
    EXPECT_FLOAT_EQ(quads[0].corners[2].v, 0.4f);
}

namespace {

// Counts quads without storing them: a painter that kept a growing list would allocate by itself
// and spoil the measurement.
class NullPainter : public Painter {
public:
    void draw(const PaintQuad&) override { ++quads; }
    void pushClip(const ScreenRect&) override {}
    void popClip() override {}
    int quads = 0;
};

}  // namespace

TEST(Paint, AllocatesNothingAfterTheFirstFrame) {
    auto stage = std::make_shared<Stage>(300, 200);
    auto layer = std::make_shared<Sprite>();
    layer->setClipRect(Rectangle{0, 0, 300, 200});
    for (int i = 0; i < 50; ++i) {
        auto image = std::make_shared<Image>(pictureTexture(8, 8));
        image->setX(i * 5);
        image->setRotation(i * 0.1);
        layer->addChild(image);
    }
    registerTestFont();
    auto label = std::make_shared<TextField>(30, 20, "12345", kTestFace, 20);
    layer->addChild(label);
    stage->addChild(layer);
    NullPainter painter;
    stage->paint(painter);  // the first frame may set things up
    allocations = 0;
    // Counting is on only around the ten paints, so neither the setup nor the checks add to the
    // total.
    countAllocations = true;
    for (int frame = 0; frame < 10; ++frame) stage->paint(painter);
    countAllocations = false;
    EXPECT_EQ(allocations.load(), 0);
    // Eleven paints, warm-up included, each with 50 images and one quad for each of the five
    // digits.
    EXPECT_EQ(painter.quads, 11 * (50 + 5));
}

// A steady frame of play: clips advancing on the clock and objects hearing "enterFrame".
TEST(AdvanceTime, AllocatesNothingAfterTheFirstFrame) {
    auto stage = std::make_shared<Stage>(300, 200);
    auto layer = std::make_shared<Sprite>();
    stage->addChild(layer);
    int heard = 0;
    layer->addEventListener("enterFrame", [&heard](Event&) { ++heard; });
    for (int i = 0; i < 20; ++i) {
        // Three frames at 25 a second make a loop of 0.12 s, so each clip wraps about eight times
        // in the measured second and the sending of "complete" is measured too.
        auto clip = std::make_shared<MovieClip>(
            std::vector<std::shared_ptr<Texture>>{pictureTexture(8, 8), pictureTexture(8, 8), pictureTexture(8, 8)}, 25);
        clip->addEventListener("enterFrame", [&heard](Event&) { ++heard; });
        clip->addEventListener("complete", [&heard](Event&) { ++heard; });
        layer->addChild(clip);
        stage->juggler().add(clip);
    }
    stage->advanceTime(1.0 / 60);  // the first frame may set things up
    allocations = 0;
    countAllocations = true;
    for (int frame = 0; frame < 60; ++frame) stage->advanceTime(1.0 / 60);
    countAllocations = false;
    EXPECT_EQ(allocations.load(), 0);
    // The layer and 20 clips hear 61 "enterFrame" events each; the total can exceed 61 * 21 only
    // if "complete" was heard as well.
    EXPECT_GT(heard, 61 * 21);
}
