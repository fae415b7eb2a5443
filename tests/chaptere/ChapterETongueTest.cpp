// The tongue of chapter E: the frog's own 60 frames in E1 to E3, 45 from E4 on, and after a
// sting has taken the super speed away, the part's 45 again, not the frog's first 60, with
// a shot in flight at the sting still coming home.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/library/charecters/hunters/HunterCharecter.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/comonents/InGameControlVC.hpp"
#include "tests/chaptere/ChapterERig.hpp"

namespace {

// A shot of 500 units up and to the left from the head, released as a player's pull would
// send it; the passes of the loop at which the tongue turns and at which it is home.
std::pair<int, int> shotOf500(playtest::PlayRig& play) {
    const display::Point head = play.part->gameData->headPosition;
    play.shootAt(head.x - 300, head.y - 400);
    EXPECT_TRUE(play.part->shoted);
    EXPECT_NEAR(play.part->targetShotWidth, 500, 1e-6);
    int turn = 0, home = 0;
    for (int pass = 1; pass <= 200 && !home; ++pass) {
        play.part->loop();
        if (!turn && play.part->toHome) turn = pass;
        if (!play.part->shoted) home = pass;
    }
    return {turn, home};
}

TEST(ChapterETongue, FrogsOwnSixtyFramesBeforeE4AndFortyFiveFromE4On) {
    for (int p = 0; p < 9; ++p) {
        SCOPED_TRACE("part E" + std::to_string(p + 1));
        playtest::PlayRig play;
        chaptertest::openChapterEPart(play, p);
        const auto [turn, home] = shotOf500(play);
        if (p < 3) {
            EXPECT_EQ(play.part->attackSpeed, 60);
            EXPECT_EQ(turn, 19);
            EXPECT_EQ(home, 37);
        } else {
            EXPECT_EQ(play.part->attackSpeed, 45);
            EXPECT_EQ(turn, 17);
            EXPECT_EQ(home, 33);
        }
    }
}

// In E4 a bee stings the tip in the middle of a super-speed shot: the super speed goes, the
// tongue eases over the part's 45 frames again, the shot in flight comes home, and the next
// shot takes as long as the part's first.
TEST(ChapterETongue, StingInASuperSpeedShotGivesBackTheFortyFive) {
    playtest::PlayRig play;
    chaptertest::openChapterEPart(play, 3);
    CGameScreenLevelLayer& part = *play.part;
    play.screen->interfaceLayer->playControl->numPotionBee = 0;
    part.superSpeedEnabled = true;
    part.attackSpeed = 10;  // as the super speed bonus leaves it

    const display::Point head = part.gameData->headPosition;
    play.shootAt(head.x - 300, head.y - 400);
    play.passes(5);
    ASSERT_TRUE(part.shoted && !part.toHome);
    HunterCharecter& bee = *part.hunters.at(0);
    bee.liveMode = LiveModes::FLYING;
    bee.setVisible(true);
    bee.setX(part.dummyHit->x());
    bee.setY(part.dummyHit->y());
    play.passes(1);
    ASSERT_TRUE(part.frog->damaged) << "the bee stung";
    EXPECT_FALSE(part.superSpeedEnabled);
    EXPECT_EQ(part.attackSpeed, 45);
    EXPECT_EQ(part.frog->attactSpeed, 45);
    EXPECT_GT(play.passesUntil([&] { return !part.shoted; }, 400), 0) << "the shot at the sting came home";
    EXPECT_TRUE(std::isfinite(part.dummyHit->x()) && std::isfinite(part.dummyHit->y()));

    play.passesUntil([&] { return !part.frog->damaged; }, 400);
    bee.setX(-500);
    const auto [turn, home] = shotOf500(play);
    EXPECT_EQ(turn, 17);
    EXPECT_EQ(home, 33);
}

}  // namespace
