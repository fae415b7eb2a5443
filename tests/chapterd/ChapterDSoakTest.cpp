// Chapter D's parts from the chapter table with the chapter's pictures and sounds, played
// for a stretch of random pulls and pauses: the splitting flies' pieces, the blinking
// flies, the dragonflies of D4, the second blood-sucking fly and the two gold flies meet
// the tongue and each other, and nothing writes an error line, plays a sound the chapter
// does not register, keeps a shot out, lets the pieces pile up in the prey list or lets
// both gold flies carry a bonus at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/bonus/Bonus.hpp"
#include "game/levels/leveld/LevelDSoundsGroup.hpp"
#include "tests/chapterd/ChapterDRig.hpp"

namespace {

void soak(int index, int frames) {
    SCOPED_TRACE("part D" + std::to_string(index + 1));
    playtest::PlayRig play;
    LevelDSoundsGroup().registerWith(play.rig.sounds());
    chaptertest::openD(play, index);
    ASSERT_TRUE(play.part);
    const std::size_t logBefore = play.rig.log.size();
    const std::size_t built = play.part->hunts.size();
    std::size_t mostPrey = built;
    int mostCarriers = 0, flyPotions = 0;
    const playtest::RandomPlay played = play.playRandomly(frames, 61, 500, [&] {
        mostPrey = std::max(mostPrey, play.part->hunts.size());
        int carriers = 0;
        for (const auto& prey : play.part->hunts) {
            if (prey->className() != "GoldFly" || prey->bonusName.empty()) continue;
            ++carriers;
            if (prey->bonusName == Bonus::BONUS_POTION_FLY) ++flyPotions;
        }
        mostCarriers = std::max(mostCarriers, carriers);
    });
    EXPECT_GT(played.shots, frames / 150);
    EXPECT_LT(played.longestShot, 400);
    // Each split adds three pieces, which leave within a few hundred frames.
    EXPECT_LE(mostPrey, built + 3 * 6);
    // Of the two gold flies one at most carries a bonus, never the fly potion.
    EXPECT_EQ(mostCarriers, 1);
    EXPECT_EQ(flyPotions, 0);
    play.expectNoFaultLinesSince(logBefore);
}

// The parts the chapter is checked on at length: its first, D4 with its dragonflies and
// its prey-first contact order, and its last, with three blood-sucking flies and three
// bees.
TEST(ChapterDSoak, D1D4AndD10TakeTwentyThousandFramesOfRandomInputAndLogNoFault) {
    for (const int index : {0, 3, 9}) soak(index, 20000);
}

TEST(ChapterDSoak, TheOtherPartsTakeRandomInputAndLogNoFault) {
    for (const int index : {1, 2, 4, 5, 6, 7, 8}) soak(index, 6000);
}

}  // namespace
