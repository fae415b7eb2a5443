/*
 * Checks the small helpers the game relies on: random draws, rectangle and easing arithmetic,
 * container lookups and a drawn disc. The random tests seed the static generator first, so their
 * draws repeat from run to run, and most then check limits or counts and not single draws. The
 * other tests compare results with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tarnkit/gen/drawer/ShapeDrawer.hpp"
#include "tarnkit/math/EaseMove.hpp"
#include "tarnkit/math/Geo.hpp"
#include "tarnkit/utilities/DataUtils.hpp"
#include "tarnkit/utilities/Math2.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"

namespace {

// Counts how often each value is drawn. The map is ordered, so its first and last keys are the
// lowest and highest values seen, and its size is the number of distinct ones.
std::map<int, int> drawInts(double min, double max, int count = 20000) {
    std::map<int, int> seen;
    for (int i = 0; i < count; ++i) ++seen[Math2::randomIntRange(min, max)];
    return seen;
}

}  // namespace

TEST(RandomGenerator, SameSeedSameDrawsAndAlwaysBelowOne) {
    RandomGenerator::seed(42);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) first.push_back(RandomGenerator::next());
    RandomGenerator::seed(42);
    for (double expected : first) {
        const double r = RandomGenerator::next();
        EXPECT_EQ(r, expected);
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
}

// The values each range can give, cut toward zero as the draws of the game are.
TEST(Math2, RandomIntRangeGivesTheValuesOfItsRange) {
    RandomGenerator::seed(7);
    // lo and hi are the values expected in practice and can differ from min and max. A draw
    // between -100 and -99 is cut to -99, so the range -200..-100 reaches one above its max.
    struct Case { double min, max; int lo, hi; } cases[] = {
        {0, 0, 0, 0},
        {3, 6, 3, 6},
        {-200, -100, -199, -99},   // -200 only for r exactly 0
        {-5, 5, -4, 5},
        {1286, 1236, 1237, 1285},  // a reversed range runs downwards
    };
    for (const auto& c : cases) {
        auto seen = drawInts(c.min, c.max);
        EXPECT_EQ(seen.begin()->first, c.lo) << c.min << ".." << c.max;
        EXPECT_EQ(seen.rbegin()->first, c.hi) << c.min << ".." << c.max;
        // As many distinct values as the span holds means that none is skipped. The widest span
        // has 101 values, about 198 draws for each.
        EXPECT_EQ(int(seen.size()), c.hi - c.lo + 1) << c.min << ".." << c.max;
    }
}

TEST(Math2, RangeAcrossZeroGivesZeroTwiceTheChance) {
    RandomGenerator::seed(11);
    auto seen = drawInts(-5, 5, 110000);
    // 11 slots of r, zero takes two of them: about 20000 against 10000 for the others.
    EXPECT_GT(seen[0], 18000);
    // 110000 draws over 11 slots make 10000 a slot, and the three limits each leave a margin of
    // ten percent.
    EXPECT_LT(seen[3], 11000);
    EXPECT_GT(seen[-4], 9000);
}

TEST(Math2, RandomNumberRangeStaysBelowMax) {
    RandomGenerator::seed(3);
    for (int i = 0; i < 10000; ++i) {
        const double v = Math2::randomNumberRange(0, 10);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
    }
    // An empty range gives its one bound back exactly.
    EXPECT_EQ(Math2::randomNumberRange(5, 5), 5);
}

TEST(Math2, ExcludeAlternatesAndNeverHangsOnASingleValue) {
    RandomGenerator::seed(5);
    for (int i = 0; i < 200; ++i) {
        // With one of two values excluded, the other has to come back on every draw.
        EXPECT_EQ(Math2::exculudeRandomInt(0, 1, 1), 0);
        EXPECT_EQ(Math2::exculudeRandomInt(0, 1, 0), 1);
        // No value but the excluded one: the draw comes back instead of looping for ever.
        EXPECT_EQ(Math2::exculudeRandomInt(4, 4, 4), 4);
        // -1..0 gives -1 only for r exactly 0: 0 is all it has, and it comes back.
        EXPECT_EQ(Math2::exculudeRandomInt(-1, 0, 0), 0);
        // Excluding a value outside the range changes nothing.
        const int outside = Math2::exculudeRandomInt(0, 3, 9);
        EXPECT_TRUE(outside >= 0 && outside <= 3);
    }
}

TEST(Math2, RandomBooleanHasEvenOdds) {
    RandomGenerator::seed(9);
    int trues = 0;
    for (int i = 0; i < 10000; ++i) trues += Math2::getRandomBoolean() ? 1 : 0;
    // The standard deviation for 10000 even draws is 50, so these limits lie six deviations from
    // 5000.
    EXPECT_GT(trues, 4700);
    EXPECT_LT(trues, 5300);
}

TEST(Geo, ContractRectangleKeepsTheCentre) {
    const display::Rectangle src{0, 0, 100, 40};
    EXPECT_EQ(Geo::contractRectangle(src, 50), (display::Rectangle{25, 10, 50, 20}));
    // The number is the percentage taken off, not the one kept: 85 leaves 15 by 6, and half of
    // what was removed, 42.5 and 17, becomes the offset. The value 50 above cannot tell the two
    // readings apart.
    const display::Rectangle tight = Geo::contractRectangle(src, 85);
    EXPECT_DOUBLE_EQ(tight.x, 42.5);
    EXPECT_DOUBLE_EQ(tight.y, 17);
    EXPECT_DOUBLE_EQ(tight.width, 15);
    EXPECT_DOUBLE_EQ(tight.height, 6);
    EXPECT_EQ(src, (display::Rectangle{0, 0, 100, 40}));
}

TEST(EaseMove, CurvesStartAtBAndArriveAtBPlusC) {
    // The arguments are time, start b, change c and duration d. Half the duration gives 1 - 0.5 *
    // 0.5 = 0.75 of the change.
    EXPECT_DOUBLE_EQ(EaseMove::easeQuadOut(5, 0, 100, 10), 75);
    // The bare formula would stop at 100 * (1 - 2^-10), about 99.9, so the end has to be exact.
    EXPECT_EQ(EaseMove::expoOut(10, 0, 100, 10), 100);
    EXPECT_DOUBLE_EQ(EaseMove::circEaseOut(0, 20, 80, 30), 20);
    EXPECT_DOUBLE_EQ(EaseMove::linearTween(3, 10, 30, 10), 19);
    for (EaseMove::Function f : {EaseMove::easeQuadOut, EaseMove::linearTween, EaseMove::expoOut, EaseMove::circEaseOut}) {
        EXPECT_NEAR(f(0, 7, 50, 40), 7, 1e-9);
        EXPECT_NEAR(f(40, 7, 50, 40), 57, 1e-9);
    }
    EXPECT_NEAR(EaseMove::expoOut(5, 0, 100, 10), 100 * (1 - std::pow(2.0, -5)), 1e-9);
    // Past the end the quadratic turns back: callers must stop at d.
    EXPECT_LT(EaseMove::easeQuadOut(15, 0, 100, 10), 100);
}

TEST(DataUtils, DeleteRemovesTheFirstOnly) {
    // The value 2 is there twice: only the first goes, and the rest keep their order.
    std::vector<int> list{1, 2, 3, 2};
    EXPECT_TRUE(DataUtils::deleteItemFromVector(2, list));
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
    EXPECT_FALSE(DataUtils::deleteItemFromVector(9, list));
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
}

TEST(DataUtils, CheckItemInDictionary) {
    std::map<std::string, int, std::less<>> dict;
    EXPECT_FALSE(DataUtils::checkItemInDictinary("mapxy", dict));
    dict["mapxy"] = 1;
    EXPECT_TRUE(DataUtils::checkItemInDictinary("mapxy", dict));
    // The whole key must match; a prefix of a held key is not enough.
    EXPECT_FALSE(DataUtils::checkItemInDictinary("mapx", dict));
}

TEST(ShapeDrawer, AimMarkerIsATranslucentBlackDisc) {
    auto bitmap = ShapeDrawer::getCircle(0, 50, 0.4);
    ASSERT_EQ(bitmap->width, 100);
    ASSERT_EQ(bitmap->height, 100);
    // Four bytes a pixel, with red first and alpha last; the row length of 100 is fixed here, so
    // this works for the first bitmap only.
    auto pixel = [&](int x, int y) { return &bitmap->pixels[(std::size_t(y) * 100 + std::size_t(x)) * 4]; };
    // An alpha of 0.4 is stored as 0.4 * 255 = 102.
    EXPECT_EQ(pixel(50, 50)[3], 102);
    EXPECT_EQ(pixel(50, 50)[0], 0);
    EXPECT_EQ(pixel(0, 0)[3], 0);
    EXPECT_EQ(pixel(99, 99)[3], 0);
    EXPECT_EQ(pixel(0, 50)[3], 102);  // the disc reaches the edge at its equator
    auto red = ShapeDrawer::getCircle(0xFF0000, 2.7);
    // The diameter 5.4 is cut to 5 pixels. Pixel (2, 2) is then the centre, and without an alpha
    // argument it is opaque.
    EXPECT_EQ(red->width, 5);
    EXPECT_EQ(red->pixels[(2 * 5 + 2) * 4 + 0], 255);
    EXPECT_EQ(red->pixels[(2 * 5 + 2) * 4 + 3], 255);
}
