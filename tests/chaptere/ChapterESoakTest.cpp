// E4 and E9 from the chapter table with the chapter's pictures and sounds, each played for
// 20 000 frames of random pulls and pauses: the fruit flies drop their fruits into the
// prey list, the blood-sucking flies feed, the gold fly and the bees come and go, the
// faster tongue takes super speed and stings, and nothing writes an error line, plays a
// sound the chapter does not register, or keeps a shot out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/chaptere/ChapterERig.hpp"

namespace {

TEST(ChapterESoak, E4AndE9TakeTwentyThousandFramesOfRandomInputAndLogNoFault) {
    for (int index : {3, 8}) {
        SCOPED_TRACE("part E" + std::to_string(index + 1));
        playtest::PlayRig play;
        chaptertest::openChapterEPart(play, index);
        const std::size_t logBefore = play.rig.log.size();
        const std::size_t built = play.part->hunts.size();
        std::size_t mostHunts = built;
        const playtest::RandomPlay played =
            play.playRandomly(20000, 61, 490, [&] { mostHunts = std::max(mostHunts, play.part->hunts.size()); });
        EXPECT_GT(played.shots, 200);
        EXPECT_LT(played.longestShot, 400);
        EXPECT_GT(mostHunts, built) << "a fruit joined the prey list";
        play.expectNoFaultLinesSince(logBefore);
    }
}

}  // namespace
