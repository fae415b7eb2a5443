#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/library/charecters/AnimatedDragonFly.hpp"
#include "game/screen/mainmenu/CloudAnima.hpp"
#include "game/screen/mainmenu/MMAssetGroup.hpp"
#include "platform/display/Texture.hpp"
#include "tests/menus/MenuRig.hpp"

namespace {

using menustest::MenuRig;

// A cloud is put back at `right` only once it has left completely (x below −width).
TEST(CloudAnima, ACloudReentersAtTheRightOnlyOnceWhollyGone) {
    MenuRig rig;
    auto clouds = std::make_shared<CloudAnima>(display::Texture::empty(100, 20));
    rig.stage->addChild(clouds);
    EXPECT_FALSE(clouds->visible());
    rig.frame();
    EXPECT_EQ(clouds->firstCloud->x(), 0);  // not started: still

    clouds->setRight(300);
    clouds->start();
    clouds->start();  // a second start adds no second step
    EXPECT_TRUE(clouds->visible());
    EXPECT_EQ(clouds->secondCloud->x(), 300);
    rig.frame();
    EXPECT_EQ(clouds->firstCloud->x(), -1);
    EXPECT_EQ(clouds->secondCloud->x(), 299);
    rig.frames(99);
    EXPECT_EQ(clouds->firstCloud->x(), -100);  // its right edge at 0: not gone yet
    rig.frame();
    EXPECT_EQ(clouds->firstCloud->x(), 300);
    EXPECT_EQ(clouds->secondCloud->x(), 199);

    clouds->removeFromParent(true);
    EXPECT_FALSE(clouds->hasEventListener("enterFrame"));
}

struct Dragonfly {
    explicit Dragonfly(MenuRig& rig) : rig(rig) {
        bool loaded = false;
        rig.assets().loadGroup(std::make_shared<MMAssetGroup>(), [&](const std::vector<std::any>&) { loaded = true; });
        for (int i = 0; i < 30 && !loaded; ++i) rig.frame();
        EXPECT_TRUE(loaded);
        fly = std::make_shared<AnimatedDragonFly>();
        fly->beginX = 700;
        fly->beginY = 350;
        fly->endX = 1024;
        fly->endY = 700;
        fly->setX(400);
        fly->setY(400);
        fly->speed = 7.5;
        rig.stage->addChild(fly);
    }
    MenuRig& rig;
    std::shared_ptr<AnimatedDragonFly> fly;
};

TEST(AnimatedDragonFly, PlaysItsLoopingClipAtFifteenFramesASecond) {
    MenuRig rig;
    Dragonfly d(rig);
    EXPECT_GT(d.fly->numFrames(), 1);
    EXPECT_EQ(d.fly->fps(), 15);
    EXPECT_TRUE(d.fly->loop());
    EXPECT_EQ(d.fly->pivotY(), std::floor(d.fly->texture()->height() / 2));
    d.fly->play();
    EXPECT_TRUE(rig.stage->juggler().contains(d.fly));
    rig.seconds(1.0 / 15 * 1.5);
    EXPECT_EQ(d.fly->currentFrame(), 1);
    d.fly->stop();
    EXPECT_FALSE(d.fly->hasEventListener("enterFrame"));
    const double x = d.fly->x();
    rig.frames(5);
    EXPECT_EQ(d.fly->x(), x);
}

// Targets are whole points of the box, never nearer than 60 to where the dragonfly is.
TEST(AnimatedDragonFly, DrawsTargetsInItsBoxAwayFromItself) {
    MenuRig rig;
    Dragonfly d(rig);
    d.fly->play();
    for (int i = 0; i < 600; ++i) {
        const display::Point t = d.fly->target;
        EXPECT_EQ(t.x, std::floor(t.x));
        EXPECT_GE(t.x, 700);
        EXPECT_LE(t.x, 1024);
        EXPECT_GE(t.y, 350);
        EXPECT_LE(t.y, 700);
        rig.frame();
    }
}

// A frame either moves the dragonfly by its speed or, near the target, draws a new one
// and leaves it where it is.
TEST(AnimatedDragonFly, MovesBySpeedOrStaysWhileDrawingANewTarget) {
    MenuRig rig;
    Dragonfly d(rig);
    d.fly->play();
    int redraws = 0;
    for (int i = 0; i < 600; ++i) {
        const display::Point before{d.fly->x(), d.fly->y()};
        const display::Point target = d.fly->target;
        const double distance = std::hypot(target.x - before.x, target.y - before.y);
        rig.frame();
        const double moved = std::hypot(d.fly->x() - before.x, d.fly->y() - before.y);
        if (distance / 2 < d.fly->speed) {
            ++redraws;
            EXPECT_EQ(moved, 0);
            EXPECT_NE(d.fly->target, target);
        } else {
            EXPECT_NEAR(moved, d.fly->speed, 1e-9);
            EXPECT_NEAR(std::remainder(d.fly->rotation() - d.fly->frotation, 6.28318531), 0, 1e-6);
        }
    }
    EXPECT_GT(redraws, 1);
}

}  // namespace
