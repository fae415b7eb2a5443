// The one gold fly of a chapter E part is the only bonus carrier, so every one of its lives
// carries a bonus of the part's list, and the carrier flag is down whenever it sleeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/hunts/goldfly/GoldFly.hpp"
#include "tests/chaptere/ChapterERig.hpp"

namespace {

TEST(ChapterEGoldFly, EveryLifeOfTheOneGoldFlyCarriesABonusOfThePart) {
    for (int index : {3, 8}) {
        SCOPED_TRACE("part E" + std::to_string(index + 1));
        playtest::PlayRig play;
        chaptertest::openChapterEPart(play, index);
        CGameScreenLevelLayer& part = *play.part;
        const auto gold = std::dynamic_pointer_cast<GoldFly>(part.hunts.back());
        ASSERT_TRUE(gold);
        const auto& bonuses = part.gameData->bonuses;
        int lives = 0;
        std::string mode = gold->liveMode;
        for (int frame = 0; frame < 6000; ++frame) {
            play.rig.frame();
            if (gold->liveMode == mode) continue;
            if (gold->liveMode == LiveModes::FLYING && mode == LiveModes::SLEEPING) {
                ++lives;
                EXPECT_NE(std::find(bonuses.begin(), bonuses.end(), gold->bonusName), bonuses.end())
                    << "life " << lives << " carries \"" << gold->bonusName << "\"";
                EXPECT_TRUE(part.onBonus);
            }
            if (gold->liveMode == LiveModes::SLEEPING) {
                EXPECT_FALSE(part.onBonus) << "after life " << lives;
            }
            mode = gold->liveMode;
        }
        EXPECT_GE(lives, 4);
    }
}

}  // namespace
