/*
 * Pins down the arithmetic of Rectangle and Matrix with numbers worked out by hand; no stage or
 * texture takes part. Overlap needs a shared area above zero while containment counts the edges,
 * so boxes that merely touch do not intersect, although both contain the points they share.
 * Rectangle results are compared exactly, and transformed points get a small tolerance because
 * sines and cosines round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/Matrix.hpp"
#include "platform/display/Rectangle.hpp"

using display::Matrix;
using display::Rectangle;

TEST(Rectangle, IntersectsOnlyWithAPositiveSharedArea) {
    const Rectangle box{0, 0, 10, 10};
    struct Case {
        Rectangle other;
        bool intersects;
    };
    const Case cases[] = {
        {{5, 5, 10, 10}, true},     // overlap
        {{10, 0, 10, 10}, false},   // touching the right edge
        {{0, 10, 10, 10}, false},   // touching the bottom edge
        {{10, 10, 5, 5}, false},    // touching a corner
        {{-10, 0, 10, 10}, false},  // touching the left edge
        {{2, 2, 2, 2}, true},       // inside
        {{2, 2, 0, 5}, false},      // zero width inside
        {{9.99, 9.99, 1, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.intersects(c.other), c.intersects) << c.other.x << "," << c.other.y;
        EXPECT_EQ(c.other.intersects(box), c.intersects) << "symmetry " << c.other.x;
    }
}

TEST(Rectangle, ContainsPointWithEdgesIncluded) {
    const Rectangle box{10, 20, 30, 40};
    EXPECT_TRUE(box.containsPoint(10, 20));
    EXPECT_TRUE(box.containsPoint(40, 60));
    EXPECT_TRUE(box.containsPoint(25, 60));
    EXPECT_FALSE(box.containsPoint(40.01, 30));
    EXPECT_FALSE(box.containsPoint(9.99, 30));
    EXPECT_EQ(box.right(), 40);
    EXPECT_EQ(box.bottom(), 60);
}

TEST(Rectangle, ContainsRectAndUnion) {
    const Rectangle area{-50, 0, 200, 100};
    EXPECT_TRUE(area.containsRect({-50, 0, 200, 100}));
    EXPECT_TRUE(area.containsRect({0, 10, 10, 10}));
    // The right edge decides: 140 + 20 = 160 lies past -50 + 200 = 150.
    EXPECT_FALSE(area.containsRect({140, 10, 20, 10}));
    // A zero-size box still counts with its position.
    EXPECT_EQ((Rectangle{0, 0, 10, 10}.unionWith({20, 5, 0, 0})), (Rectangle{0, 0, 20, 10}));
    EXPECT_EQ((Rectangle{0, 0, 10, 10}.intersection({5, 5, 10, 10})), (Rectangle{5, 5, 5, 5}));
    // Boxes that only touch give the default rectangle, not a zero-width strip at x = 10.
    EXPECT_EQ((Rectangle{0, 0, 10, 10}.intersection({10, 0, 10, 10})), (Rectangle{}));
}

TEST(Rectangle, FittedIntoKeepsProportionsAndCentres) {
    // A tutorial picture into (W - 100) x (H - 100) of a 1136 x 768 screen, offset by 50.
    EXPECT_EQ((Rectangle{0, 0, 800, 400}.fittedInto({50, 50, 1036, 668})), (Rectangle{50, 125, 1036, 518}));
    // The smaller ratio wins: min(400 / 100, 200 / 200) = 1, and the 300 spare units of width
    // split into 150 on each side.
    EXPECT_EQ((Rectangle{0, 0, 100, 200}.fittedInto({0, 0, 400, 200})), (Rectangle{150, 0, 100, 200}));
    EXPECT_EQ((Rectangle{0, 0, 10, 10}.fittedInto({0, 0, 40, 80})), (Rectangle{0, 20, 40, 40}));
    // A zero width gives no usable ratio, so the result shrinks to a point at the centre of the
    // target.
    EXPECT_EQ((Rectangle{0, 0, 0, 10}.fittedInto({0, 0, 40, 80})), (Rectangle{20, 40, 0, 0}));
}

TEST(Matrix, ThenAndInverseRoundTrip) {
    Matrix rotate{std::cos(0.5), std::sin(0.5), -std::sin(0.5), std::cos(0.5), 0, 0};
    Matrix move{2, 0, 0, 3, 10, -4};
    const Matrix both = rotate.then(move);
    const auto p = both.transform(7, 9);
    const auto back = both.inverted().transform(p);
    EXPECT_NEAR(back.x, 7, 1e-9);
    EXPECT_NEAR(back.y, 9, 1e-9);
    // Order: rotate first, then scale and move.
    const auto q = both.transform(1, 0);
    EXPECT_NEAR(q.x, 2 * std::cos(0.5) + 10, 1e-12);
    EXPECT_NEAR(q.y, 3 * std::sin(0.5) - 4, 1e-12);
    // The determinant is 0 * 1 - 0 * 0 = 0, so no inverse exists and inverted() answers with the
    // default matrix.
    EXPECT_FALSE((Matrix{0, 0, 0, 1, 0, 0}.invertible()));
    EXPECT_EQ((Matrix{0, 0, 0, 1, 0, 0}.inverted()), Matrix{});
}
