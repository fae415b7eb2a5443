// Chapter F in play: the bonus dealt between the two gold flies, and the lower frog of F4
// and F6, whose droppings land and whose sting shock shows 15 lower than in the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/com/VisualEffector.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/library/charecters/hunters/HunterCharecter.hpp"
#include "game/library/charecters/hunts/fly05/Avf05.hpp"
#include "game/library/charecters/hunts/fly05/Avf05_shit.hpp"
#include "game/library/charecters/hunts/goldfly/GoldFly.hpp"
#include "platform/display/MovieClip.hpp"
#include "tests/chapterf/ChapterFRig.hpp"

namespace {

bool carries(const GoldFly& fly) { return fly.liveMode != LiveModes::SLEEPING && !fly.bonusName.empty(); }

// With no one shooting, the gold flies of F1 (no dragonfly) and F2 (a dragonfly that may
// carry one off) cross and sleep for 12 000 frames: never do both carry a bonus, the
// carrier flag stands exactly while one does, both take their turn at carrying, and the
// other often flies beside the carrier without one.
TEST(ChapterFGoldFlies, AtMostOneOfTheTwoCarriesABonusAndBothTakeTurns) {
    for (int index : {0, 1}) {
        SCOPED_TRACE("part F" + std::to_string(index + 1));
        playtest::PlayRig play;
        chaptertest::openChapterFPart(play, index);
        CGameScreenLevelLayer& part = *play.part;
        const auto first = std::dynamic_pointer_cast<GoldFly>(part.hunts[part.hunts.size() - 2]);
        const auto second = std::dynamic_pointer_cast<GoldFly>(part.hunts.back());
        ASSERT_TRUE(first && second);
        const auto& bonuses = part.gameData->bonuses;
        int carriedByFirst = 0, carriedBySecond = 0, besideTheCarrier = 0;
        for (int frame = 0; frame < 12000; ++frame) {
            play.rig.frame();
            const bool a = carries(*first), b = carries(*second);
            ASSERT_FALSE(a && b) << "frame " << frame;
            ASSERT_EQ(part.onBonus, a || b) << "frame " << frame;
            for (const auto& fly : {first, second}) {
                if (carries(*fly)) {
                    ASSERT_NE(std::find(bonuses.begin(), bonuses.end(), fly->bonusName), bonuses.end()) << fly->bonusName;
                }
            }
            carriedByFirst += a;
            carriedBySecond += b;
            const bool bothFly = first->liveMode == LiveModes::FLYING && second->liveMode == LiveModes::FLYING;
            besideTheCarrier += bothFly && (a != b);
        }
        EXPECT_GT(carriedByFirst, 0);
        EXPECT_GT(carriedBySecond, 0);
        EXPECT_GT(besideTheCarrier, 0);
    }
}

struct Lowness {
    int part;
    double headY;
};

// The frog's place moves its middle, where droppings land and cost 10, and the head, above
// which a sting's shock shows: 15 lower in F4 and F6 than in F5.
TEST(ChapterFLowerFrog, DroppingsLandAndTheShockShowsByTheFrogsPlace) {
    double landing[3] = {};
    const Lowness parts[] = {{3, 540}, {4, 525}, {5, 540}};
    for (int i = 0; i < 3; ++i) {
        const Lowness& row = parts[i];
        SCOPED_TRACE("part F" + std::to_string(row.part + 1));
        playtest::PlayRig play;
        chaptertest::openChapterFPart(play, row.part);
        CGameScreenLevelLayer& part = *play.part;
        ASSERT_EQ(part.gameData->headPosition.y, row.headY);

        const auto fly = std::dynamic_pointer_cast<Avf05>(part.hunts.at(0));
        ASSERT_TRUE(fly);
        ASSERT_GT(play.passesUntil([&] { return fly->liveMode == LiveModes::FLYING; }, 400), 0);
        fly->setX(300);
        fly->setY(150);
        fly->toEscape();
        const auto dropping =
            std::dynamic_pointer_cast<Avf05_shit>(part.flysHolder->getChildAt(part.flysHolder->numChildren() - 1));
        ASSERT_TRUE(dropping);
        const display::Rectangle frog = part.frog->getBounds(&part);
        EXPECT_DOUBLE_EQ(dropping->fall.target.y, frog.y + frog.height / 2);
        landing[i] = dropping->fall.target.y;
        std::weak_ptr<Avf05_shit> falling = dropping;
        double lastY = 0;
        ASSERT_GT(play.passesUntil([&] {
            const auto d = falling.lock();
            if (d && !d->isDead) lastY = d->y();
            return !d || d->isDead;
        }, 400), 0);
        EXPECT_NEAR(lastY, landing[i], 14);
        EXPECT_EQ(play.score(), -10);

        // A flying bee met by the tip stings: the shock shows 40 above the head.
        const auto& bee = part.hunters.at(0);
        ASSERT_GT(play.passesUntil([&] { return bee->liveMode == LiveModes::FLYING; }, 1200), 0);
        part.dummyHit->setX(bee->x());
        part.dummyHit->setY(bee->y());
        part.seekCheckForHunterContact();
        ASSERT_TRUE(part.frog->damaged) << "stung";
        ASSERT_TRUE(part.sceneEffector->shockMc);
        EXPECT_EQ(part.sceneEffector->shockMc->x(), 630);
        EXPECT_EQ(part.sceneEffector->shockMc->y(), row.headY - 40);
    }
    EXPECT_DOUBLE_EQ(landing[0] - landing[1], 15);
    EXPECT_DOUBLE_EQ(landing[2], landing[0]);
}

}  // namespace
