// Each chapter C part from the chapter table with its chapter's pictures and sounds, played
// for a stretch of random pulls and pauses: the spiders, the splitting flies' pieces, the
// dragonfly and the blood-sucking fly meet the tongue and each other, and nothing writes an
// error line, plays a sound the chapter does not register, or keeps a shot out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "application/GameChapters.hpp"
#include "game/levels/levelc/LevelCSoundsGroup.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "tarnkit/utilities/Math2.hpp"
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
        auto& part = *play.part;
        int out = 0, longest = 0, shots = 0;
        for (int frame = 0; frame < 6000; ++frame) {
            const int beat = frame % 61;
            const double x = Math2::randomIntRange(0, 1135), y = Math2::randomIntRange(0, 767);
            if (beat == 0) play.pull(x, y);
            if (beat > 0 && beat < 8) play.moveTo(x, std::max(y, 460.0));
            if (beat == 8) play.release();
            if (frame % 1999 == 0) part.pause();
            if (frame % 1999 == 30) part.resume();
            play.rig.frame();
            if (part.shoted && out == 0) ++shots;
            out = part.shoted ? out + 1 : 0;
            longest = std::max(longest, out);
        }
        EXPECT_GT(shots, 40);
        EXPECT_LT(longest, 400);
        for (std::size_t i = logBefore; i < play.rig.log.size(); ++i) {
            const std::string& line = play.rig.log[i];
            for (const char* fault : {"rror", "missing", "cannot", "There is no sound"})
                EXPECT_EQ(line.find(fault), std::string::npos) << line;
        }
    }
}

}  // namespace
