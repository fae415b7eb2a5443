// F4 (the lower frog) and F10 (the story's last part) from the chapter table with the
// chapter's pictures and sounds, each played for 20 000 frames of random pulls and pauses:
// the dropping flies let droppings fall that land and cost points, the dragonflies hunt,
// the blood-sucking flies feed, the gold flies and bees come and go, and the prey list
// stays the roster; nothing writes an error line, plays a sound the chapter does not
// register, or keeps a shot out.
#include <gtest/gtest.h>

#include <string>

#include "game/library/charecters/hunts/fly05/Avf05_shit.hpp"
#include "tests/chapterf/ChapterFRig.hpp"

namespace {

TEST(ChapterFSoak, F4AndF10TakeTwentyThousandFramesOfRandomInputAndLogNoFault) {
    for (int index : {3, 9}) {
        SCOPED_TRACE("part F" + std::to_string(index + 1));
        playtest::PlayRig play;
        chaptertest::openChapterFPart(play, index);
        const std::size_t logBefore = play.rig.log.size();
        const auto roster = play.part->hunts;
        int framesWithDroppings = 0;
        const playtest::RandomPlay played = play.playRandomly(20000, 61, 540, [&] {
            const auto& holder = *play.part->flysHolder;
            for (int i = 0; i < holder.numChildren(); ++i) {
                if (dynamic_cast<const Avf05_shit*>(holder.getChildAt(i).get())) {
                    ++framesWithDroppings;
                    break;
                }
            }
            EXPECT_EQ(play.part->hunts, roster) << "droppings never join the prey list";
        });
        EXPECT_GT(played.shots, 200);
        EXPECT_LT(played.longestShot, 400);
        EXPECT_GT(framesWithDroppings, 0) << "droppings fell";
        play.expectNoFaultLinesSince(logBefore);
    }
}

}  // namespace
