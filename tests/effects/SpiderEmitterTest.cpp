#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EffectsRig.hpp"
#include "game/bonus/Bonus.hpp"
#include "game/bonus/spidercity/BonusCitySpiderEmitter.hpp"
#include "game/bonus/spidercity/SpiderParticle.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"

namespace {

using Spiders = std::vector<std::shared_ptr<SpiderParticle>>;

// A chapter C part as the emitter sees it: its bonus list and what a 1280 x 720 screen
// shows of it, on a stage, with the emitter in its scene.
struct SpiderRig {
    explicit SpiderRig(std::vector<std::string> bonuses = {Bonus::BONUS_POTION_BEE, Bonus::BONUS_SUPERTARGET,
                                                           Bonus::BONUS_SUPERSPEED},
                       std::uint64_t seed = 3) {
        RandomGenerator::seed(seed);
        part->gameData = std::make_shared<CGamePartData>();
        part->gameData->bonuses = std::move(bonuses);
        part->displayArea = {0, 64.5, 1136, 639};
        stage->addChild(part);
        emitter = std::make_shared<BonusCitySpiderEmitter>(part.get(), RandomIntGap(20, 500), atlas);
        part->addChild(emitter);
    }
    // One pass of the part's list, and a 60th of a second on the animation clock.
    void pass() {
        emitter->update();
        stage->juggler().advanceTime(1.0 / 60);
    }
    // Passes until a wave is out; how many it took.
    int untilWave() {
        int n = 0;
        while (emitter->spiders().empty() && n < 1000) {
            pass();
            ++n;
        }
        return n;
    }
    // Lets the next wave down at once.
    void wave() {
        emitter->t = emitter->bornTime + 1;
        emitter->update();
    }
    // Waves until one of two spiders is out.
    void waveOfTwo() {
        for (wave(); emitter->spiders().size() != 2; wave()) {
            emitter->removeChildren(true);
            emitter->update();
        }
    }

    effectstest::DebugLines log;
    std::shared_ptr<display::TextureAtlas> atlas = effectstest::atlasOf(
        {"bonusspider01:64x56", "bonusspider02:64x56", "bonusspider03:64x56", "captured:40x40", "spiderrope:4x128"});
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(1280, 720);
    std::shared_ptr<CGameScreenLevelLayer> part = std::make_shared<CGameScreenLevelLayer>();
    std::shared_ptr<BonusCitySpiderEmitter> emitter;
};

int bonusesOf(const Spiders& spiders) {
    int n = 0;
    for (const auto& s : spiders) n += s->bonusName.empty() ? 0 : 1;
    return n;
}

}  // namespace

TEST(SpiderEmitter, TheFirstWaveComesOnTheStepAfterTheDrawnWaitIsPassed) {
    std::map<int, int> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SpiderRig rig({Bonus::BONUS_POTION_BEE}, seed);
        EXPECT_EQ(rig.emitter->liveMode, LiveModes::SLEEPING);
        const int wait = rig.emitter->bornTime;
        ASSERT_GE(wait, 20);
        ASSERT_LE(wait, 499);
        EXPECT_EQ(rig.untilWave(), wait + 2) << "seed " << seed;
        EXPECT_EQ(rig.emitter->liveMode, LiveModes::FLYING);
        EXPECT_TRUE(rig.log.any("[BonusCitySpiderEmitter] Born"));
        ++seen[int(rig.emitter->spiders().size())];
    }
    EXPECT_EQ(seen.size(), 2u);  // waves of one and of two spiders
}

TEST(SpiderEmitter, AWaveIsBornAboveTheVisibleAreaEachSpiderOnARopeOfNoLength) {
    SpiderRig rig;
    for (int w = 0; w < 60; ++w) {
        rig.wave();
        const Spiders spiders = rig.emitter->spiders();
        ASSERT_GE(spiders.size(), 1u);
        ASSERT_LE(spiders.size(), 2u);
        ASSERT_EQ(rig.emitter->numChildren(), 2 * int(spiders.size()));
        for (const auto& s : spiders) {
            EXPECT_EQ(rig.emitter->getChildAt(rig.emitter->getChildIndex(s) - 1), s->rope);  // its rope just before it
            EXPECT_GE(s->startX, 0);
            EXPECT_LT(s->startX, 1136);
            EXPECT_GE(s->startY, -200);
            EXPECT_LT(s->startY, 64.5 - 100);
            EXPECT_EQ(s->x(), s->startX);
            EXPECT_GE(s->scaleX(), 0.5);
            EXPECT_LT(s->scaleX(), 1);
            EXPECT_EQ(s->scaleY(), s->scaleX());
            EXPECT_GE(s->ampilute, 150);
            EXPECT_LE(s->ampilute, 350);
            EXPECT_GE(s->duration, 25);
            EXPECT_LT(s->duration, 30);
            EXPECT_EQ(s->target.x, s->startX);
            EXPECT_EQ(s->target.y, 640);
            EXPECT_EQ(s->rope->x(), s->startX);
            EXPECT_EQ(s->rope->height(), 0);
            EXPECT_TRUE(rig.stage->juggler().contains(s));
            EXPECT_TRUE(s->isPlaying());
        }
        rig.emitter->removeChildren(true);
        rig.emitter->update();  // nothing left: asleep again
        ASSERT_EQ(rig.emitter->liveMode, LiveModes::SLEEPING);
    }
}

// The bonus index runs to the wave's size, which matches no spider: one spider carries a
// bonus half the time, two spiders two times in three, never both. The id comes from the
// part's list and leaves the gold flies' flag alone.
TEST(SpiderEmitter, AtMostOneSpiderOfAWaveCarriesABonusFromThePartsList) {
    SpiderRig rig({Bonus::BONUS_POTION_BEE, Bonus::BONUS_SUPERTARGET, Bonus::BONUS_POTION_BEE}, 17);
    rig.part->onBonus = true;
    std::map<std::size_t, std::pair<int, int>> withBonus;  // wave size -> (waves, waves with a bonus)
    std::map<std::string, int> ids;
    for (int w = 0; w < 6000; ++w) {
        rig.wave();
        const Spiders spiders = rig.emitter->spiders();
        const int bonuses = bonusesOf(spiders);
        ASSERT_LE(bonuses, 1);
        auto& [waves, carrying] = withBonus[spiders.size()];
        ++waves;
        carrying += bonuses;
        for (const auto& s : spiders) {
            if (!s->bonusName.empty()) ++ids[s->bonusName];
        }
        rig.emitter->removeChildren(true);
        rig.emitter->update();
    }
    EXPECT_NEAR(withBonus[1].second / double(withBonus[1].first), 1.0 / 2, 0.04);
    EXPECT_NEAR(withBonus[2].second / double(withBonus[2].first), 2.0 / 3, 0.04);
    const double bee = ids[Bonus::BONUS_POTION_BEE];
    EXPECT_NEAR(bee / (bee + ids[Bonus::BONUS_SUPERTARGET]), 2.0 / 3, 0.04);
    EXPECT_TRUE(rig.part->onBonus);

    SpiderRig empty({}, 5);
    for (int w = 0; w < 50; ++w) {
        empty.wave();
        EXPECT_EQ(bonusesOf(empty.emitter->spiders()), 0);
        empty.emitter->removeChildren(true);
        empty.emitter->update();
    }
}

// The next wait starts only on the step that finds nothing left, caught or not, and a
// spider ending its movement ends the emitter's step: the next spider moves on the next.
TEST(SpiderEmitter, SpidersLeaveOneAStepAndTheNextWaitStartsWhenNoneIsLeft) {
    SpiderRig rig;
    rig.waveOfTwo();
    Spiders two = rig.emitter->spiders();
    for (int i = 0; i < 20; ++i) rig.pass();
    two[0]->t = two[0]->duration;
    two[1]->t = two[1]->duration;
    const double secondY = two[1]->y();

    rig.pass();
    EXPECT_FALSE(two[0]->parent());
    EXPECT_FALSE(two[0]->rope->parent());
    EXPECT_TRUE(two[0]->isDisposed());
    EXPECT_FALSE(rig.stage->juggler().contains(two[0]));
    EXPECT_TRUE(rig.log.any("[SpiderParticle] Spider Dispose"));
    EXPECT_EQ(two[1]->y(), secondY);  // waited
    EXPECT_EQ(rig.emitter->liveMode, LiveModes::FLYING);

    rig.pass();
    EXPECT_FALSE(two[1]->parent());
    EXPECT_EQ(rig.emitter->numChildren(), 0);
    EXPECT_EQ(rig.emitter->liveMode, LiveModes::FLYING);
    rig.pass();
    EXPECT_EQ(rig.emitter->liveMode, LiveModes::SLEEPING);
    EXPECT_EQ(rig.emitter->t, 0);
    const int wait = rig.emitter->bornTime;
    EXPECT_EQ(rig.untilWave(), wait + 2);
}

TEST(SpiderEmitter, ACaughtSpiderLeavesWithItsRopeAndAScaredOneClimbsOutIn14Steps) {
    SpiderRig rig;
    rig.waveOfTwo();
    for (int i = 0; i < 300; ++i) rig.pass();
    Spiders two = rig.emitter->spiders();

    // The part catches the first one.
    rig.emitter->removeSpider(two[0]);
    EXPECT_EQ(rig.emitter->spiders(), (Spiders{two[1]}));
    EXPECT_EQ(rig.emitter->numChildren(), 2);
    EXPECT_TRUE(two[0]->rope->isDisposed());

    two[1]->toEscape(true);
    int steps = 0;
    while (two[1]->parent() && steps < 100) {
        rig.pass();
        ++steps;
    }
    EXPECT_EQ(steps, 14);
    rig.pass();
    EXPECT_EQ(rig.emitter->liveMode, LiveModes::SLEEPING);
}

TEST(SpiderEmitter, WhilePausedTheSpidersStandStillButTheirFramesPlayOn) {
    SpiderRig rig;
    rig.wave();
    for (int i = 0; i < 100; ++i) rig.pass();
    auto spider = rig.emitter->spiders().front();
    const double y = spider->y();
    const int frame = spider->currentFrame();
    // Paused: the part's list stands still, the animation clock does not.
    rig.stage->juggler().advanceTime(1.0 / 20);
    EXPECT_EQ(spider->y(), y);
    EXPECT_EQ(spider->currentFrame(), (frame + 1) % 3);
}

// However the part treats them (caught, scared, let be, or taken without their rope),
// every wave ends and the next one comes.
TEST(SpiderEmitter, NoSpiderStaysForEver) {
    SpiderRig rig;
    int waves = 0;
    int longest = 0;
    int out = 0;
    for (int pass = 0; pass < 60000; ++pass) {
        const Spiders spiders = rig.emitter->spiders();
        if (!spiders.empty()) {
            ++out;
            if (out == 1) ++waves;
            if (pass % 97 == 0) spiders.front()->toEscape(true);
            if (pass % 331 == 0) rig.emitter->removeSpider(spiders.back());
            if (pass % 1009 == 0) spiders.front()->removeFromParent(true);  // its rope left behind
        } else if (rig.emitter->liveMode == LiveModes::SLEEPING) {
            longest = std::max(longest, out);
            out = 0;
        }
        rig.pass();
    }
    EXPECT_GT(waves, 30);
    EXPECT_LE(longest, 2 * 1351 + 2);
}

TEST(SpiderEmitter, DisposalReleasesEveryRopeAndSpiderAndTheirClips) {
    SpiderRig rig;
    rig.wave();
    const Spiders spiders = rig.emitter->spiders();
    rig.emitter->dispose();
    EXPECT_TRUE(rig.log.any("[BonusCitySpiderEmitter] dispose"));
    EXPECT_EQ(rig.emitter->numChildren(), 0);
    for (const auto& s : spiders) {
        EXPECT_TRUE(s->isDisposed());
        EXPECT_TRUE(s->rope->isDisposed());
        EXPECT_FALSE(rig.stage->juggler().contains(s));
    }
}
