#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/display/screenlayer/UpdateList.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/core/play/CharecterSpeed.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "game/library/charecters/hunters/HunterCharecter.hpp"
#include "platform/display/Image.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"

namespace {

// A bare story part standing on the bases alone: the A1 record's head and the pull line.
class BareLayer : public CGameScreenLevelLayer {
public:
    BareLayer() {
        gameData = std::make_shared<CGamePartData>();
        gameData->headPosition = {580, 470};
        rubber = std::make_shared<display::Sprite>();
        rubberLine = std::make_shared<display::Image>(display::Texture::empty(10, 4));
        rubber->addChild(rubberLine);
        rubber->setX(580);
        rubber->setY(470);
        addChild(rubber);
    }

    // The finger at (tx, ty), no higher than the head, as the touch handler pulls.
    void pullTo(double tx, double ty) {
        const double dx = tx - 580, dy = std::max(ty, 470.0) - 470;
        rubberLine->setWidth(std::sqrt(dx * dx + dy * dy));
        rubber->setRotation(std::atan2(dy, dx));
        calculateAndCheckLimtes();
    }
};

// A bee of a given box and live mode.
class BoxBee : public HunterCharecter {
public:
    BoxBee(GameLayer& layer, display::Rectangle box, std::string mode) : HunterCharecter(layer) {
        addChild(std::make_shared<display::Image>(display::Texture::empty(box.width, box.height)));
        setX(box.x);
        setY(box.y);
        liveMode = std::move(mode);
    }
};

// Distance from the head to the edge of the box along a direction (an oracle written
// apart from the layer's own trigonometry).
double exitDistance(display::Point head, double cx, double cy, double left, double top, double right, double bottom) {
    double best = std::numeric_limits<double>::infinity();
    if (cx > 1e-12) best = std::min(best, (right - head.x) / cx);
    if (cx < -1e-12) best = std::min(best, (left - head.x) / cx);
    if (cy > 1e-12) best = std::min(best, (bottom - head.y) / cy);
    if (cy < -1e-12) best = std::min(best, (top - head.y) / cy);
    return best;
}

}  // namespace

// Part A1 on a 1280 × 720 screen: visible area (0, 64.5, 1136, 639), aim margin 15.
TEST(AimGeometry, ReachesAndLimitAnglesOfTheA1Example) {
    BareLayer layer;
    layer.calculateAimBox({0, 64.5, 1136, 639}, 15);
    EXPECT_DOUBLE_EQ(layer.brA, 556);
    EXPECT_DOUBLE_EQ(layer.bbB, 218.5);
    EXPECT_DOUBLE_EQ(layer.blA, 565);
    EXPECT_DOUBLE_EQ(layer.ubB, 405.5);
    EXPECT_NEAR(layer.bLimitBeginRad, 0.37444, 5e-6);
    EXPECT_NEAR(layer.bLimitEndRad, 2.77258, 5e-6);
    EXPECT_NEAR(layer.uLimitBeginRad, 0.62251, 5e-6);
    EXPECT_NEAR(layer.uLimitEndRad, 2.51146, 5e-6);
}

// Every range of pull angles, each cut by a different side of the aim box: the longest
// pull and shot are the distances to the box's edge, and the shot point lies opposite
// the pull at pull × longest shot / longest pull.
TEST(AimGeometry, ShotPointOverEveryAngleRange) {
    struct Case {
        double tx, ty;
        const char* pullSide;
        const char* shotSide;
        double shotX, shotY;  // NaN: only the oracle is checked
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {700, 570, "bottom", "top", 357.300, 284.416},  // the verified example
        {580, 688.5, "bottom", "top", 580, 64.5},       // straight down on the bottom edge
        {700, 470, "right", "left", 458.058, 470},      // at the head's height, to the right
        {700, 300, "right", "left", 458.058, 470},      // above the head pulls as at its height
        {1100, 650, "right", "left", nan, nan},
        {1000, 500, "right", "left", nan, nan},
        {100, 700, "bottom", "right", nan, nan},
        {300, 480, "left", "right", nan, nan},
        {20, 520, "left", "right", nan, nan},
        {460, 640, "bottom", "top", nan, nan},
    };
    const display::Point head{580, 470};
    const double left = 15, top = 64.5, right = 1136, bottom = 64.5 + 639 - 15;
    for (const auto& c : cases) {
        BareLayer layer;
        layer.calculateAimBox({0, 64.5, 1136, 639}, 15);
        layer.pullTo(c.tx, c.ty);
        const double theta = layer.rubber->rotation();
        const double cx = std::cos(theta), cy = std::sin(theta);
        const std::string side = theta < layer.bLimitBeginRad ? "right" : theta <= layer.bLimitEndRad ? "bottom" : "left";
        const std::string shotSide =
            theta < layer.uLimitBeginRad ? "left" : theta <= layer.uLimitEndRad ? "top" : "right";
        EXPECT_EQ(side, c.pullSide) << c.tx << "," << c.ty;
        EXPECT_EQ(shotSide, c.shotSide) << c.tx << "," << c.ty;
        EXPECT_NEAR(layer.bottomMaxLength, exitDistance(head, cx, cy, left, top, right, bottom), 1e-4);
        EXPECT_NEAR(layer.upperMaxLength, exitDistance(head, -cx, -cy, left, top, right, bottom), 1e-4);
        const double pull = layer.rubberLine->width();
        const double shot = pull * layer.upperMaxLength / layer.bottomMaxLength;
        EXPECT_NEAR(layer.targetShotWidth, shot, 1e-9);
        EXPECT_NEAR(layer.targetShotX, head.x - shot * cx, 1e-4);
        EXPECT_NEAR(layer.targetShotY, head.y - shot * cy, 1e-4);
        if (!std::isnan(c.shotX)) {
            EXPECT_NEAR(layer.targetShotX, c.shotX, 5e-4) << c.tx << "," << c.ty;
            EXPECT_NEAR(layer.targetShotY, c.shotY, 5e-4) << c.tx << "," << c.ty;
        }
    }
}

TEST(AimGeometry, VerifiedExampleIntermediateLengths) {
    BareLayer layer;
    layer.calculateAimBox({0, 64.5, 1136, 639}, 15);
    layer.pullTo(700, 570);
    EXPECT_NEAR(layer.rubberLine->width(), 156.205, 5e-4);
    EXPECT_NEAR(layer.rubber->rotation(), 0.69474, 5e-6);
    EXPECT_NEAR(layer.bottomMaxLength, 341.308, 5e-4);
    EXPECT_NEAR(layer.upperMaxLength, 633.411, 5e-4);
    EXPECT_NEAR(layer.targetShotWidth, 289.891, 5e-4);
}

// The risk box reaches 225 units left of and above the shot point and 125 right of and
// below it; only flying bees count, and boxes that only touch do not.
TEST(CheckRisk, BoxAroundTheCatchBoxCornerAndFlyingBeesOnly) {
    struct Case {
        display::Rectangle bee;
        std::string mode;
        bool risk;
    };
    // Shot point (400, 300): catch box (350, 250, 100, 100), risk box (175, 75, 350, 350).
    const Case cases[] = {
        {{400, 300, 20, 20}, LiveModes::FLYING, true},
        {{524, 300, 20, 20}, LiveModes::FLYING, true},    // one unit into the right side
        {{525, 300, 20, 20}, LiveModes::FLYING, false},   // touches the right edge only
        {{560, 300, 20, 20}, LiveModes::FLYING, false},   // wholly more than 125 right
        {{156, 300, 20, 20}, LiveModes::FLYING, true},    // one unit into the left side
        {{155, 300, 20, 20}, LiveModes::FLYING, false},   // wholly more than 225 left
        {{400, 55, 20, 20}, LiveModes::FLYING, false},    // touches the top edge only
        {{400, 424, 20, 20}, LiveModes::FLYING, true},
        {{400, 425, 20, 20}, LiveModes::FLYING, false},
        {{400, 300, 20, 20}, LiveModes::ATTACK, false},
        {{400, 300, 20, 20}, LiveModes::ESCAPING, false},
        {{400, 300, 20, 20}, LiveModes::SLEEPING, false},
    };
    for (const auto& c : cases) {
        BareLayer layer;
        layer.targetArea = {350, 250, 100, 100};
        auto bee = std::make_shared<BoxBee>(layer, c.bee, c.mode);
        layer.addChild(bee);
        layer.hunters.push_back(bee);
        EXPECT_EQ(layer.checkRisk(), c.risk) << c.bee.x << "," << c.bee.y << " " << c.mode;
    }
    BareLayer noBees;
    noBees.targetArea = {350, 250, 100, 100};
    EXPECT_FALSE(noBees.checkRisk());
}

TEST(FreePlace, DrawsOnlyFreePlacesAndMarksNothing) {
    BareLayer layer;
    EXPECT_FALSE(layer.getFreePlaceTarget()) << "a part without places";
    layer.gameData->placePoints = {{100, 200}, {300, 400}, {500, 600}, {700, 800}};
    for (auto& place : layer.gameData->placePoints) place.full = true;
    EXPECT_FALSE(layer.getFreePlaceTarget());

    layer.gameData->placePoints[2].full = false;
    RandomGenerator::seed(7);
    for (int i = 0; i < 20; ++i) {
        const auto target = layer.getFreePlaceTarget();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->landIndex, 2);
        EXPECT_TRUE(target->toLand);
        EXPECT_EQ(target->x, 500);
        EXPECT_EQ(target->y, 600);
    }
    EXPECT_FALSE(layer.gameData->placePoints[2].full);

    layer.gameData->placePoints[0].full = false;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(layer.getFreePlaceTarget()->landIndex);
    EXPECT_EQ(seen, (std::set<int>{0, 2}));
}

TEST(StartAdvert, AskedAtA6AndTheSecondFifthEighthPartOfLaterChapters) {
    struct Case {
        int level, part;
        bool asks;
    };
    const Case cases[] = {{0, 5, true},  {0, 1, false}, {0, 4, false}, {0, 0, false}, {0, 6, false},
                          {1, 1, true},  {1, 4, true},  {1, 7, true},  {1, 5, false}, {2, 1, true},
                          {3, 4, true},  {4, 7, true},  {5, 7, true},  {5, 9, false}, {5, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CGameScreenLevelLayer::showsAdvertAtStart(c.level, c.part), c.asks) << c.level << "/" << c.part;
    }
}

TEST(RandomRanges, GapAndSpeedGiveMinToMaxMinusOne) {
    RandomGenerator::seed(3);
    struct Case {
        int min, max;
    };
    for (const auto c : {Case{200, 1200}, Case{5, 5}, Case{15, 100}}) {
        int low = c.max + 1, high = c.min - 1;
        for (int i = 0; i < 20000; ++i) {
            const int v = RandomIntGap(c.min, c.max).getRndValue();
            low = std::min(low, v);
            high = std::max(high, v);
        }
        EXPECT_EQ(low, c.min);
        EXPECT_EQ(high, std::max(c.min, c.max - 1));
    }
    int low = 5000, high = 0;
    for (int i = 0; i < 20000; ++i) {
        const int v = CharecterSpeed(1000, 1200).getASpeed();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_EQ(low, 1000);
    EXPECT_EQ(high, 1199);
}

// The per-frame list: walked by index with its length read anew, entries removed by
// their handle. A step that removes itself makes the next one miss this run; a step
// added during the run is called in the same run.
TEST(UpdateListRules, SelfRemovalSkipsTheNextEntryAndAdditionsRunAtOnce) {
    UpdateList list;
    std::vector<std::string> calls;
    UpdateHandle self;
    list.add([&] { calls.push_back("a"); });
    self = list.add([&] {
        calls.push_back("self");
        list.remove(self);
    });
    list.add([&] { calls.push_back("c"); });
    list.add([&] {
        calls.push_back("d");
        list.add([&] { calls.push_back("late"); });
    });
    list.run();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "self", "d", "late"}));
    EXPECT_FALSE(list.contains(self));
    EXPECT_EQ(list.length(), 4);

    calls.clear();
    list.run();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "d", "late", "late"}));
}

TEST(UpdateListRules, RemovalByHandleTakesOnlyThatEntry) {
    UpdateList list;
    std::vector<int> calls;
    const auto step = [&] { calls.push_back(1); };
    const UpdateHandle first = list.add(step);
    const UpdateHandle second = list.add(step);  // the same function twice is two entries
    EXPECT_TRUE(list.contains(first));
    EXPECT_TRUE(list.remove(first));
    EXPECT_FALSE(list.remove(first));
    EXPECT_FALSE(list.contains(first));
    EXPECT_TRUE(list.contains(second));
    EXPECT_FALSE(list.contains(UpdateHandle{}));
    list.run();
    EXPECT_EQ(calls.size(), 1u);
}

// An owner that clears the whole list from inside its step (a part disposed by its own
// character) returns safely: the running step is held while it runs.
TEST(UpdateListRules, StepThatClearsTheListReturnsSafely) {
    UpdateList list;
    auto owned = std::make_shared<int>(0);
    int after = 0;
    list.add([&list, owned] {
        list.clear();
        ++*owned;  // the closure is still alive here
    });
    list.add([&] { ++after; });
    list.run();
    EXPECT_EQ(*owned, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(list.length(), 0);
}

// A play-core atlas that lacks the super tongue's pictures leaves the tongue as it was:
// the bonus still takes effect and play goes on.
TEST(SuperTangue, MissingPicturesLeaveTheTongueAsItWas) {
    BareLayer layer;
    layer.playCoreAtlas = std::make_shared<display::TextureAtlas>(
        display::Texture::empty(64, 64), "<TextureAtlas><SubTexture name='frogTangue' x='0' y='0' width='8' height='4'/></TextureAtlas>");
    const auto strip = layer.playCoreAtlas->getTexture("frogTangue");
    layer.tangueLine = std::make_shared<display::Image>(strip);
    layer.enableSuperTangue();
    EXPECT_TRUE(layer.superTangueEnabled);
    EXPECT_EQ(layer.tangueLine->texture(), strip);
}
