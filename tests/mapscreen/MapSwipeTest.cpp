// Dragging the island strip: it follows the finger, and on release either slides to the
// neighbouring island or back to where it rested.
#include <gtest/gtest.h>

#include "tests/mapscreen/MapRig.hpp"

namespace maptest {
namespace {

// The strip's resting x with island k shown.
double restingX(const MapRig& rig, int island) { return rig.screen().naviBaseX - rig.island(island).x(); }

// The strip's offset is measured from where the finger went down, not from the last move: after
// -123, a move to +40 puts it at lastX + 40, not at lastX - 83.
TEST(MapSwipe, StripFollowsTheFinger) {
    MapRig rig(openedThrough(0, 0));
    const display::Point grab = rig.islandPicturePoint(0);
    rig.press(grab.x, grab.y);
    rig.move(grab.x - 123, grab.y);
    EXPECT_DOUBLE_EQ(rig.screen().landHolder->x(), rig.screen().lastX - 123);
    rig.move(grab.x + 40, grab.y);
    EXPECT_DOUBLE_EQ(rig.screen().landHolder->x(), rig.screen().lastX + 40);
    rig.release(grab.x, grab.y);
}

// A drag has to pass 150 pixels to turn the strip: from island 0, -150 slides back and -151 goes
// on to island 1. At the ends, islands 0 and 5, an outward drag slides back even after 400 or 600
// pixels.
TEST(MapSwipe, ReleaseSnapsToTheNeighbourOrBack) {
    struct Case {
        int from;
        double dx;
        int to;
    } cases[] = {
        {0, -150, 0}, {0, -151, 1}, {0, 151, 0}, {0, 400, 0}, {1, 151, 0}, {1, -151, 2},
        {1, -40, 1},  {4, -300, 5}, {5, -151, 5}, {5, -600, 5}, {5, 151, 4},
    };
    for (const Case& c : cases) {
        MapRig rig(openedThrough(5, 9));
        for (int i = 0; i < c.from; ++i) rig.swipe(-300);
        ASSERT_EQ(rig.screen().currentLandAt, c.from);
        rig.swipe(c.dx);
        EXPECT_EQ(rig.screen().currentLandAt, c.to) << "from " << c.from << " by " << c.dx;
        // lastX has to reach the new resting place too, because the next drag is measured from it.
        EXPECT_DOUBLE_EQ(rig.screen().lastX, restingX(rig, c.to)) << "from " << c.from << " by " << c.dx;
        EXPECT_DOUBLE_EQ(rig.screen().landHolder->x(), restingX(rig, c.to)) << "from " << c.from << " by " << c.dx;
        EXPECT_FALSE(rig.screen().tweening);
    }
}

// Unopened islands turn as well, grabbed by their picture or their lock image.
TEST(MapSwipe, LockedIslandsTurnByTheirPictureOrLock) {
    MapRig rig(openedThrough(0, 0));
    rig.swipe(-200);
    ASSERT_EQ(rig.screen().currentLandAt, 1);
    // The lock is found by its place among the island's children, so a change in their order would
    // start this drag on something else.
    const auto lock = rig.island(1).getChildAt(1);
    const display::Point onLock = lock->localToGlobal({lock->width() / 2, lock->height() / 2});
    rig.drag(onLock.x, onLock.y, -200);
    rig.run(0.6);
    EXPECT_EQ(rig.screen().currentLandAt, 2);
}

TEST(MapSwipe, DragBegunOnAPartButtonSlidesBack) {
    MapRig rig(openedThrough(0, 0));
    const display::Point onLocked = rig.buttonCentre(0, 3);
    // A drag of 400 pixels begun on the picture would turn the strip, so it is the start on a
    // button that holds it back.
    rig.drag(onLocked.x, onLocked.y, -400);
    rig.run(0.6);
    EXPECT_EQ(rig.screen().currentLandAt, 0);
    EXPECT_DOUBLE_EQ(rig.screen().landHolder->x(), restingX(rig, 0));
}

TEST(MapSwipe, SlidesTakeHalfASecondAndAFifthBack) {
    MapRig rig(openedThrough(0, 0));
    const display::Point grab = rig.islandPicturePoint(0);
    rig.drag(grab.x, grab.y, -200);
    // 27 frames fall short of the 30 in half a second, and the 6 that follow pass it.
    // currentLandAt changes only when the slide ends.
    rig.run(0.45);
    EXPECT_TRUE(rig.screen().tweening);
    EXPECT_EQ(rig.screen().currentLandAt, 0);
    rig.run(0.1);
    EXPECT_FALSE(rig.screen().tweening);
    EXPECT_EQ(rig.screen().currentLandAt, 1);

    rig.drag(grab.x, grab.y, -100);
    // 9 frames, then 15 in all, on either side of the 12 in a fifth of a second.
    rig.run(0.15);
    EXPECT_TRUE(rig.screen().tweening);
    rig.run(0.1);
    EXPECT_FALSE(rig.screen().tweening);
    EXPECT_DOUBLE_EQ(rig.screen().landHolder->x(), restingX(rig, 1));
}

TEST(MapSwipe, TouchesDuringASlideAreIgnored) {
    MapRig rig(openedThrough(0, 0));
    const display::Point grab = rig.islandPicturePoint(0);
    rig.drag(grab.x, grab.y, -200);
    rig.run(0.1);
    // No frame runs between this reading and the check below, or the slide itself would have moved
    // the strip.
    const double sliding = rig.screen().landHolder->x();
    rig.press(grab.x, grab.y);
    rig.move(grab.x - 500, grab.y);
    EXPECT_DOUBLE_EQ(rig.screen().landHolder->x(), sliding);
    rig.run(0.5);
    // The finger that went down during the slide moves and lifts after it: still ignored.
    rig.move(grab.x - 300, grab.y);
    rig.release(grab.x - 300, grab.y);
    rig.run(0.6);
    EXPECT_EQ(rig.screen().currentLandAt, 1);
    EXPECT_DOUBLE_EQ(rig.screen().landHolder->x(), restingX(rig, 1));
}

// A second finger neither moves the strip nor takes over its drag.
TEST(MapSwipe, OnlyTheFirstFingerDrags) {
    MapRig rig(openedThrough(0, 0));
    const display::Point grab = rig.islandPicturePoint(0);
    rig.press(grab.x, grab.y, 0);
    rig.move(grab.x - 50, grab.y, 0);
    rig.press(grab.x + 100, grab.y, 1);
    rig.move(grab.x - 400, grab.y, 1);
    EXPECT_DOUBLE_EQ(rig.screen().landHolder->x(), rig.screen().lastX - 50);
    // Lifting the second finger must not end the drag. The first finger then lifts 50 pixels from
    // its start, under the limit, so the strip goes back to island 0.
    rig.release(grab.x - 400, grab.y, 1);
    EXPECT_FALSE(rig.screen().tweening);
    rig.release(grab.x - 50, grab.y, 0);
    rig.run(0.6);
    EXPECT_EQ(rig.screen().currentLandAt, 0);
}

}  // namespace
}  // namespace maptest
