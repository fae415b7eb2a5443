// The hanging spiders of chapter C in the chapter's own parts: the bonuses each part's
// spiders carry, and what a caught spider gives, alone or as a second catch of the shot.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "game/bonus/Bonus.hpp"
#include "game/bonus/spidercity/BonusCitySpiderEmitter.hpp"
#include "game/bonus/spidercity/SpiderParticle.hpp"
#include "game/levels/levelc/part1/LevelCPartA.hpp"
#include "game/levels/levelc/part7/LevelCPartG.hpp"
#include "game/levels/levelc/part8/LevelCPartH.hpp"
#include "game/playmenu/PlayGameMenuClassic.hpp"
#include "game/playmenu/comonents/InGameControlVC.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tests/chapterc/ChapterCRig.hpp"
#include "tests/support/ChapterPlay.hpp"

namespace {

using playtest::PlayRig;

BonusCitySpiderEmitter& emitterOf(const CGameScreenLevelLayer& part) {
    return dynamic_cast<BonusCitySpiderEmitter&>(*part.bonusHolderEmitter);
}

// Runs only the part's emitter through `waves` waves: the bonus ids its spiders carried,
// and the most carriers seen in one wave.
struct Dealt {
    std::set<std::string> ids;
    int mostCarriersInAWave = 0;
    int wavesWithABonus = 0;
};

Dealt dealtOver(CGameScreenLevelLayer& part, int waves) {
    auto& emitter = emitterOf(part);
    Dealt dealt;
    bool waveOn = false;
    for (int wave = 0, step = 0; wave < waves && step < waves * 2000; ++step) {
        emitter.update();
        const auto spiders = emitter.spiders();
        if (!waveOn && !spiders.empty()) {
            ++wave;
            int carriers = 0;
            for (const auto& spider : spiders) {
                if (spider->bonusName.empty()) continue;
                ++carriers;
                dealt.ids.insert(spider->bonusName);
            }
            dealt.mostCarriersInAWave = std::max(dealt.mostCarriersInAWave, carriers);
            if (carriers > 0) ++dealt.wavesWithABonus;
        }
        waveOn = !spiders.empty();
    }
    return dealt;
}

// Parts 1 to 7 deal the bee potion, the aim preview and the fast tongue; parts 8 and 9 the
// fly potion too, against their blood-sucking fly; no part the piercing tongue. At most
// one spider of a wave carries a bonus.
TEST(ChapterCSpiders, EachPartsSpidersCarryTheBonusesOfItsRecordOnly) {
    struct Case {
        std::shared_ptr<CGameScreenLevelLayer> (*make)();
        std::set<std::string> ids;
    };
    const std::set<std::string> three = {Bonus::BONUS_POTION_BEE, Bonus::BONUS_SUPERTARGET, Bonus::BONUS_SUPERSPEED};
    std::set<std::string> four = three;
    four.insert(Bonus::BONUS_POTION_FLY);
    const Case cases[] = {
        {[]() -> std::shared_ptr<CGameScreenLevelLayer> { return std::make_shared<levelc::part1::LevelCPartA>(); },
         three},
        {[]() -> std::shared_ptr<CGameScreenLevelLayer> { return std::make_shared<levelc::part7::LevelCPartG>(); },
         three},
        {[]() -> std::shared_ptr<CGameScreenLevelLayer> { return std::make_shared<levelc::part8::LevelCPartH>(); },
         four},
    };
    for (const Case& c : cases) {
        PlayRig rig;
        chaptertest::loadChapterC(rig);
        rig.openPart(c.make());
        SCOPED_TRACE(std::string(rig.part->className()));
        const int waves = 200;
        const Dealt dealt = dealtOver(*rig.part, waves);
        EXPECT_EQ(dealt.ids, c.ids);
        EXPECT_EQ(dealt.mostCarriersInAWave, 1);
        // A wave of one carries a bonus half the time, of two two times in three.
        EXPECT_GT(dealt.wavesWithABonus, waves * 4 / 10);
        EXPECT_LT(dealt.wavesWithABonus, waves * 3 / 4);
    }
}

// A spider of the part's emitter, with its rope, its centre on the tip.
std::shared_ptr<SpiderParticle> spiderOnTheTip(CGameScreenLevelLayer& part, const std::string& bonus, double scale) {
    auto& emitter = emitterOf(part);
    auto spider = std::make_shared<SpiderParticle>(*KLG::assetMan()->getTextureAtlas(AssetsENUM::BONUS_SPIDER));
    spider->rope = std::make_shared<display::Image>(display::Texture::empty(2, 10));
    spider->bonusName = bonus;
    spider->setScale(scale);
    emitter.addChild(spider->rope);
    emitter.addChild(spider);
    const auto box = spider->getBounds(&part);
    spider->setX(spider->x() + part.dummyHit->x() - (box.x + box.width / 2));
    spider->setY(spider->y() + part.dummyHit->y() - (box.y + box.height / 2));
    return spider;
}

// A caught spider with a bonus gives the bonus and no points of its own; without one, its
// 10 points. Caught as the shot's second catch, behind a plain spider, it adds the combo's
// 20 as well. Potions stop at 9.
TEST(ChapterCSpiders, ACaughtSpiderGivesItsBonusOrItsTenPointsAndTheSecondAddsTheCombo) {
    struct Case {
        std::string bonus;
        bool second;  // behind a plain spider, in the same pass
        int potionsBefore;
        int points;
        int beePotions, flyPotions;
    };
    const Case cases[] = {
        {"", false, 0, 10, 0, 0},
        {"", true, 0, 10 + 10 + 20, 0, 0},
        {Bonus::BONUS_POTION_BEE, false, 0, 0, 1, 0},
        {Bonus::BONUS_POTION_BEE, false, 9, 0, 9, 9},
        {Bonus::BONUS_POTION_FLY, false, 3, 0, 3, 4},
        {Bonus::BONUS_POTION_FLY, true, 9, 10 + 20, 9, 9},
        {Bonus::BONUS_SUPERTARGET, true, 0, 10 + 20, 0, 0},
        {Bonus::BONUS_SUPERSPEED, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus + (c.second ? " second" : " first"));
        PlayRig rig;
        chaptertest::loadChapterC(rig);
        rig.openPart(std::make_shared<levelc::part8::LevelCPartH>());
        auto& part = *rig.part;
        auto& hud = *rig.screen->interfaceLayer->playControl;
        hud.numPotionBee = hud.numPotionFly = c.potionsBefore;
        rig.score(0);
        chapterplay::holdTipAtTheHead(part);
        if (c.second) spiderOnTheTip(part, "", 1);
        const auto spider = spiderOnTheTip(part, c.bonus, 0.75);
        rig.passes(1);

        EXPECT_FALSE(spider->parent()) << "caught, it leaves with its rope";
        EXPECT_FALSE(spider->rope->parent());
        EXPECT_TRUE(emitterOf(part).spiders().empty());
        EXPECT_EQ(rig.score(), c.points);
        EXPECT_EQ(part.comboCount, c.second ? 2 : 1);
        EXPECT_EQ(hud.numPotionBee, c.beePotions);
        EXPECT_EQ(hud.numPotionFly, c.flyPotions);
        EXPECT_EQ(bool(part.targetForce), c.bonus == Bonus::BONUS_SUPERTARGET);
        EXPECT_EQ(part.attackSpeed, c.bonus == Bonus::BONUS_SUPERSPEED ? 10 : 60);
        // The tip shows the last caught spider at its size and turns home with it.
        EXPECT_DOUBLE_EQ(part.catchFlyImg->scaleX(), 0.75);
        EXPECT_DOUBLE_EQ(part.catchFlyImg->scaleY(), 0.75);
        const display::Rectangle held = part.catchFlyImg->getBounds(part.dummyHit.get());
        EXPECT_NEAR(held.x + held.width / 2, 0, 0.5) << "centred on the tip";
        EXPECT_NEAR(held.y + held.height / 2, 0, 0.5) << "centred on the tip";
        EXPECT_TRUE(part.toHome);
        EXPECT_TRUE(part.caught);
    }
}

}  // namespace
