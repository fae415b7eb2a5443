#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/bonus/BonusEmitter.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "platform/display/TextureAtlas.hpp"

class CGameScreenLevelLayer;
class SpiderParticle;

// Lets down waves of one or two bonus spiders on their ropes after a wait, at most one of
// them carrying a bonus drawn from the part's list, and waits again once none is left.
// Its children are the ropes and the spiders, each rope just before its spider.
class BonusCitySpiderEmitter : public BonusEmitter {
public:
    // `game` owns the emitter and outlives it. Takes the spider atlas from the asset manager.
    BonusCitySpiderEmitter(CGameScreenLevelLayer* game, RandomIntGap birthGab);
    BonusCitySpiderEmitter(CGameScreenLevelLayer* game, RandomIntGap birthGab,
                           std::shared_ptr<display::TextureAtlas> atlas);
    std::string_view className() const override { return "BonusCitySpiderEmitter"; }

    void update() override;
    void dispose() override;

    // The spiders among the children, in child order: a list the part may walk while it
    // takes caught spiders out.
    std::vector<std::shared_ptr<SpiderParticle>> spiders() const;
    // Takes the spider and its rope out and releases them (caught, or its movement over).
    void removeSpider(const std::shared_ptr<SpiderParticle>& spider);

    CGameScreenLevelLayer* game;
    RandomIntGap birthGab;
    int bornTime = 0;
    std::string liveMode;
    int t = 0;
    double timeupper = 1.0 / 45;
    std::shared_ptr<display::TextureAtlas> spiderAtlas;

private:
    void dead();
    void born();
    void fly();
    // The host's clock in whole milliseconds: the stage's animation clock, which runs on
    // while the part is paused.
    double clockMs() const;
};
