/*
 * Checks the boxes getBounds gives, and the setters and conversions that rest on the same
 * transforms. Small trees of sprites and quads are built, then an object's box is asked for in the
 * space of a parent, an ancestor, a sibling or the whole tree. It is the smallest upright box
 * around the transformed corners; a container takes the union of its children's boxes, limited by
 * its clip rectangle. The size setters go the other way and turn a wanted size into a scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "TestTextures.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

using namespace display;

namespace {

constexpr double kPi = std::numbers::pi;

// The tolerance is needed because kPi is rounded, so cos(kPi / 2) is not exactly 0.
void expectBox(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

}  // namespace

TEST(Bounds, RotatedAndFlippedObjectsGiveTheBoxOfTheirCorners) {
    auto layer = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(100, 20);
    layer->addChild(quad);
    quad->setPivotX(50);
    quad->setPivotY(10);
    quad->setX(200);
    quad->setY(100);
    // The pivot, here the quad's centre, is the point that lands on (200, 100). A quarter turn
    // swaps the sides around it: 200 - 20 / 2 = 190 and 100 - 100 / 2 = 50.
    quad->setRotation(kPi / 2);
    expectBox(quad->getBounds(layer), 190, 50, 20, 100);

    quad->setRotation(0);
    quad->setScaleX(-1);  // facing left, mirrored about its pivot
    expectBox(quad->getBounds(layer), 150, 90, 100, 20);
    EXPECT_NEAR(quad->width(), 100, 1e-9);
}

// Turned by any other angle every corner is the extreme of one side of the box, so the
// box needs all four. Centred on its pivot, a w x h quad turned by a covers
// |w cos a| + |h sin a| by |w sin a| + |h cos a| around the point it stands on.
TEST(Bounds, ObjectsTurnedByAnyAngleGiveTheBoxOfAllFourCorners) {
    // The angles cover all four quadrants, so sine and cosine come with both signs and each corner
    // gets to be the extreme of each side.
    const double angles[] = {kPi / 6, kPi / 4, 2.0, -kPi / 3, -2.8};
    for (double angle : angles) {
        auto layer = std::make_shared<Sprite>();
        auto holder = std::make_shared<Sprite>();
        auto quad = std::make_shared<Quad>(100, 20);
        layer->addChild(holder);
        holder->addChild(quad);
        quad->setPivotX(50);
        quad->setPivotY(10);
        quad->setX(200);
        quad->setY(100);
        quad->setRotation(angle);
        const double w = std::abs(100 * std::cos(angle)) + std::abs(20 * std::sin(angle));
        const double h = std::abs(100 * std::sin(angle)) + std::abs(20 * std::cos(angle));
        SCOPED_TRACE(angle);
        expectBox(quad->getBounds(layer), 200 - w / 2, 100 - h / 2, w, h);
        // A container turned by the angle holds an upright child: the same box.
        quad->setRotation(0);
        // The quad still stands at (200, 100) inside the holder, so with that point as the
        // holder's pivot and position its centre stays put.
        holder->setPivotX(200);
        holder->setPivotY(100);
        holder->setX(200);
        holder->setY(100);
        holder->setRotation(angle);
        expectBox(holder->getBounds(layer), 200 - w / 2, 100 - h / 2, w, h);
    }
}

TEST(Bounds, ContainerCountsHiddenChildrenAndKeepsZeroSizedOnes) {
    auto tip = std::make_shared<Sprite>();
    auto picture = std::make_shared<Quad>(10, 10);
    auto caught = std::make_shared<Quad>(30, 30);
    caught->setX(40);
    caught->setVisible(false);
    tip->addChild(picture);
    tip->addChild(caught);
    expectBox(tip->getBounds(tip), 0, 0, 70, 30);

    // A zero-width strip still brings its height into the union.
    auto tongue = std::make_shared<Sprite>();
    auto strip = std::make_shared<Quad>(0, 24);
    strip->setY(-12);
    tongue->addChild(strip);
    expectBox(tongue->getBounds(tongue), 0, -12, 0, 24);
}

TEST(Bounds, EmptyContainerIsAZeroBoxAtItsOrigin) {
    auto holder = std::make_shared<Sprite>();
    auto fruits = std::make_shared<Sprite>();
    fruits->setX(-24);
    fruits->setY(14);
    holder->addChild(fruits);
    expectBox(fruits->getBounds(holder), -24, 14, 0, 0);
    // The holder's box is built from its child alone: its own origin (0, 0) is not drawn into the
    // union.
    expectBox(holder->getBounds(holder), -24, 14, 0, 0);
}

TEST(Bounds, InTheSpaceOfAnAncestorOrASibling) {
    auto layer = std::make_shared<Sprite>();
    layer->setScale(2);
    auto holder = std::make_shared<Sprite>();
    holder->setX(10);
    auto fly = std::make_shared<Quad>(5, 5);
    fly->setX(3);
    holder->addChild(fly);
    auto other = std::make_shared<Sprite>();
    other->setX(100);
    layer->addChild(holder);
    layer->addChild(other);
    expectBox(fly->getBounds(layer), 13, 0, 5, 5);
    // In the shared layer the fly is at 10 + 3 = 13; seen from the sibling at 100 that is 13 - 100
    // = -87. The layer's scale of 2 plays no part, as both lie inside it.
    expectBox(fly->getBounds(other), -87, 0, 5, 5);
    expectBox(fly->getBounds(nullptr), 26, 0, 10, 10);  // global: the layer's scale applies
}

TEST(Bounds, ImageOfATrimmedPictureHasTheFrameSize) {
    auto atlas = pictureTexture(64, 64, "a.png");
    auto trimmed = Texture::fromTexture(*atlas, {0, 0, 20, 10}, Rectangle{-5, -3, 30, 16}, "a.png#fly");
    auto image = std::make_shared<Image>(trimmed);
    expectBox(image->getBounds(image.get()), 0, 0, 30, 16);
}

TEST(Bounds, ClipRectLimitsBoundsOfItsContainer) {
    auto menu = std::make_shared<Sprite>();
    auto bar = std::make_shared<Sprite>();
    auto content = std::make_shared<Quad>(300, 50);
    content->setX(-300);  // closed: slid out of the clip
    bar->addChild(content);
    bar->setClipRect(Rectangle{38, 0, 300, 50});
    menu->addChild(bar);
    // The content ends at 0 and the clip starts at 38, so no width is left.
    const Rectangle closed = bar->getBounds(menu);
    EXPECT_NEAR(closed.width, 0, 1e-9);
    EXPECT_GE(closed.x, 38);
    content->setX(0);
    // Content from 0 to 300 and a clip from 38 to 338 share 38 to 300, which is 262.
    expectBox(bar->getBounds(menu), 38, 0, 262, 50);
}

TEST(WidthSetter, IsAbsoluteAndWorksFromZero) {
    auto tongue = std::make_shared<Sprite>();
    auto strip = std::make_shared<Quad>(40, 8);
    tongue->addChild(strip);
    tongue->setRotation(2.0);  // the holder turns; the strip's length is its own width
    strip->setWidth(0);
    EXPECT_DOUBLE_EQ(strip->scaleX(), 0);
    EXPECT_DOUBLE_EQ(strip->width(), 0);
    // The current width is 0, so scaling by new over current would divide by zero; measured at
    // scale 1 instead, 120 / 40 gives 3.
    strip->setWidth(120);
    EXPECT_DOUBLE_EQ(strip->scaleX(), 3);
    EXPECT_DOUBLE_EQ(strip->width(), 120);
    strip->setWidth(60);
    EXPECT_DOUBLE_EQ(strip->width(), 60);
}

TEST(HeightSetter, OnARotatedObjectMeasuresInTheParentAndRecoversFromZero) {
    auto emitter = std::make_shared<Sprite>();
    auto rope = std::make_shared<Quad>(4, 10);
    emitter->addChild(rope);
    rope->setRotation(kPi / 2);  // lies across: its height in the parent comes from its width
    rope->setHeight(0);
    EXPECT_FALSE(std::isnan(rope->scaleY()));
    rope->setRotation(0.3);
    rope->setHeight(50);
    // scaleY = value / (the height measured at scaleY 1)
    EXPECT_NEAR(rope->scaleY(), 50 / (4 * std::sin(0.3) + 10 * std::cos(0.3)), 1e-9);
}

// A character facing left (negative scale) whose size is set keeps facing left, also
// through a size of 0 and back.
TEST(SizeSetters, KeepTheSignOfTheScale) {
    struct Case {
        double scaleBefore;
        // The sizes are for a 40 x 40 quad, so 120 after a 0 that started from scale -1 has to
        // give -120 / 40 = -3, not 3.
        std::vector<double> sizes;  // set one after the other
        double scaleAfter;
    } cases[] = {
        {1, {80}, 2},
        {-1, {80}, -2},
        {-0.5, {20}, -0.5},
        {-1, {0, 120}, -3},
        {1, {0, 120}, 3},
    };
    for (const Case& c : cases) {
        for (bool horizontal : {true, false}) {
            auto holder = std::make_shared<Sprite>();
            auto clip = std::make_shared<Quad>(40, 40);
            holder->addChild(clip);
            if (horizontal) clip->setScaleX(c.scaleBefore);
            else clip->setScaleY(c.scaleBefore);
            for (double size : c.sizes) {
                if (horizontal) clip->setWidth(size);
                else clip->setHeight(size);
            }
            const double scale = horizontal ? clip->scaleX() : clip->scaleY();
            EXPECT_DOUBLE_EQ(scale, c.scaleAfter) << (horizontal ? "width" : "height") << " from " << c.scaleBefore;
            EXPECT_DOUBLE_EQ(horizontal ? clip->width() : clip->height(), c.sizes.back());
        }
    }
}

TEST(Rotation, IsKeptInMinusPiToPi) {
    struct Case {
        double set;
        double expected;
    };
    const Case cases[] = {
        {0, 0},
        {1.0, 1.0},
        {kPi, kPi},  // π itself stays π
        {3.14159265, 3.14159265},
        {-kPi, kPi},
        {3.14159265 + 1.0, 3.14159265 + 1.0 - 2 * kPi},
        {2 * kPi, 0},
        {-3 * kPi / 2, kPi / 2},
        {7 * kPi, kPi},
        {100.0, 100.0 - 32 * kPi},
        {-100.0, -100.0 + 32 * kPi},
    };
    Quad quad(1, 1);
    for (const Case& c : cases) {
        // One quad takes all cases, so each set replaces the turn before it. 100 is about 0.53
        // short of 16 full turns and becomes -0.53.
        quad.setRotation(c.set);
        EXPECT_NEAR(quad.rotation(), c.expected, 1e-9) << "set " << c.set;
        // -π and π are the same turn and π is the one kept, so the range is open below and closed
        // above.
        EXPECT_GT(quad.rotation(), -kPi) << "set " << c.set;
        EXPECT_LE(quad.rotation(), kPi) << "set " << c.set;
    }
}

TEST(Coordinates, LocalToGlobalAndBackThroughScaleAndPivot) {
    auto layer = std::make_shared<Sprite>();
    layer->setScale(0.5);
    layer->setX(40);
    auto child = std::make_shared<Sprite>();
    child->setPivotX(10);
    child->setRotation(kPi / 2);
    layer->addChild(child);
    // (10, 0) is the pivot, so it lands on the child's position (0, 0), which the layer puts at
    // 40.
    const Point global = child->localToGlobal({10, 0});
    EXPECT_NEAR(global.x, 40, 1e-9);
    EXPECT_NEAR(global.y, 0, 1e-9);
    // Undoing the layer gives (0, 5 / 0.5) = (0, 10), undoing the quarter turn gives (10, 0), and
    // adding the pivot gives 20.
    const Point local = child->globalToLocal({40, 5});
    EXPECT_NEAR(local.x, 20, 1e-9);
    EXPECT_NEAR(local.y, 0, 1e-9);
}

TEST(Alpha, IsKeptBetweenZeroAndOne) {
    Quad quad(1, 1);
    quad.setAlpha(0.2 - 0.4);
    EXPECT_EQ(quad.alpha(), 0);
    quad.setAlpha(1.5);
    EXPECT_EQ(quad.alpha(), 1);
}

TEST(Image, SwappingTheTextureTakesTheNewTexturesSizeAndKeepsTheScale) {
    auto tongue = std::make_shared<Image>(pictureTexture(40, 8, "frogTangue"));
    tongue->setScaleX(2.5);
    tongue->setTexture(pictureTexture(20, 10, "frogTangueGreen"));
    EXPECT_DOUBLE_EQ(tongue->scaleX(), 2.5);
    // The kept scale applies to the new texture's width, 20 x 2.5 = 50, while the height goes from
    // 8 to 10.
    EXPECT_DOUBLE_EQ(tongue->width(), 50);
    EXPECT_DOUBLE_EQ(tongue->height(), 10);
    tongue->setTexture(nullptr);
    EXPECT_DOUBLE_EQ(tongue->width(), 0);
}
