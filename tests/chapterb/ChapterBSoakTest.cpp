// Each chapter B part from the chapter table, with the chapter's pictures and sounds as the
// state engine loads them, played on random pulls, taps and pauses: every character is
// born in a spawn box beside the road, no sound or picture is missing and no shot stays out.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "application/GameChapters.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/levels/levelb/LevelBAssetsGroup.hpp"
#include "game/levels/levelb/LevelBSoundsGroup.hpp"
#include "game/library/charecters/CharacterBase.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tests/play/PlayRig.hpp"

namespace {

// A birth seen after the pass that made it: the character stands in its box, or one step
// of its flight beyond it.
constexpr double kFirstStep = 60;

bool inASpawnBox(const display::Point& p) {
    const bool left = p.x >= -200 - kFirstStep && p.x <= -99 + kFirstStep && p.y >= 50 - kFirstStep &&
                      p.y <= 490 + kFirstStep;
    const bool right = p.x >= 1236 - kFirstStep && p.x <= 1286 + kFirstStep && p.y >= 50 - kFirstStep &&
                       p.y <= 450 + kFirstStep;
    return left || right;
}

TEST(ChapterBSoak, EveryPartTakesRandomInputAndBringsItsCharactersOnFromTheSpawnBoxes) {
    GameChapters::registerAll();
    ASSERT_EQ(GameGenerators::partCount(1), 9);
    for (int index = 0; index < GameGenerators::partCount(1); ++index) {
        SCOPED_TRACE("part B" + std::to_string(index + 1));
        playtest::PlayRig play;
        bool loaded = false;
        play.rig.assets().loadGroup(std::make_shared<LevelBAssetsGroup>(), [&](const auto&) { loaded = true; });
        for (int i = 0; i < 200 && !loaded; ++i) play.rig.frame();
        ASSERT_TRUE(loaded);
        LevelBSoundsGroup().registerWith(play.rig.sounds());
        const auto make = GameGenerators::getLevelPartDefination(1, index);
        ASSERT_TRUE(make);
        play.openPart(make());
        const std::size_t logBefore = play.rig.log.size();
        auto& part = *play.part;

        std::map<const CharacterBase*, std::string> modes;
        int births = 0;
        const playtest::RandomPlay played = play.playRandomly(8000, 97, 500, [&] {
            for (int i = 0; i < part.flysHolder->numChildren(); ++i) {
                const auto* character = dynamic_cast<const CharacterBase*>(part.flysHolder->getChildAt(i).get());
                if (!character) continue;
                std::string& was = modes[character];
                if (was == LiveModes::SLEEPING && character->liveMode == LiveModes::FLYING) {
                    ++births;
                    EXPECT_TRUE(inASpawnBox({character->x(), character->y()}))
                        << character->className() << " born at " << character->x() << ", " << character->y();
                }
                was = character->liveMode;
            }
        });
        EXPECT_GT(births, part.flysHolder->numChildren());
        EXPECT_GT(played.shots, 50);
        EXPECT_LT(played.longestShot, 400);
        play.expectNoFaultLinesSince(logBefore);
    }
}

}  // namespace
