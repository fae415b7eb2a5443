// Each chapter C part from the chapter table with its chapter's pictures and sounds, played
// for a stretch of random pulls and pauses: the spiders, the splitting flies' pieces, the
// dragonfly and the blood-sucking fly meet the tongue and each other, and nothing writes an
// error line, plays a sound the chapter does not register, or keeps a shot out.
#include <gtest/gtest.h>

#include <string>

#include "application/GameChapters.hpp"
#include "game/levels/levelc/LevelCSoundsGroup.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "tests/chapterc/ChapterCRig.hpp"

namespace {

TEST(ChapterCSoak, EveryPartTakesRandomInputAndLogsNoFault) {
    GameChapters::registerAll();
    for (int index = 0; index < GameGenerators::partCount(2); ++index) {
        SCOPED_TRACE("part C" + std::to_string(index + 1));
        playtest::PlayRig play;
        chaptertest::loadChapterC(play);
        LevelCSoundsGroup().registerWith(play.rig.sounds());
        play.openPart(GameGenerators::getLevelPartDefination(2, index)());
        const std::size_t logBefore = play.rig.log.size();
        const playtest::RandomPlay played = play.playRandomly(6000, 61, 460);
        EXPECT_GT(played.shots, 40);
        EXPECT_LT(played.longestShot, 400);
        play.expectNoFaultLinesSince(logBefore);
    }
}

}  // namespace
