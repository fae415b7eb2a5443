/*
 * Runs a two-state cycle stepped by update(): SLEEPING counts steps up to a random wait, FLYING
 * moves the wave until no spider is left. born() creates the spiders with their ropes and random
 * paths, fly() advances them and takes out those that have finished, and dead() rolls the next
 * wait. The children themselves are the record of the wave, so a spider taken out from elsewhere
 * through removeSpider() also counts towards its end.
 */
#include "game/bonus/spidercity/BonusCitySpiderEmitter.hpp"

#include <cmath>
#include <utility>

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "console.hpp"
#include "game/bonus/BonusDealer.hpp"
#include "game/bonus/spidercity/SpiderParticle.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/core/play/StageClock.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
constexpr double kBottom = 640;
}  // namespace

BonusCitySpiderEmitter::BonusCitySpiderEmitter(CGameScreenLevelLayer* game, RandomIntGap birthGab)
    : BonusCitySpiderEmitter(game, birthGab,
                             KLG::assetMan() ? KLG::assetMan()->getTextureAtlas(AssetsENUM::BONUS_SPIDER) : nullptr) {}

BonusCitySpiderEmitter::BonusCitySpiderEmitter(CGameScreenLevelLayer* game, RandomIntGap birthGab,
                                               std::shared_ptr<display::TextureAtlas> atlas)
    : game(game), birthGab(birthGab), spiderAtlas(std::move(atlas)) {
    if (!spiderAtlas) console("no atlas " + AssetsENUM::BONUS_SPIDER + ": no spider comes down", *this);
    dead();
}

void BonusCitySpiderEmitter::update() {
    if (liveMode == LiveModes::SLEEPING) {
        // Tested before the increment: with a bornTime of 5 the steps see t = 0, 1, 2 and so on,
        // and the wave is born on the seventh, when t is 6.
        if (t > bornTime) born();
        ++t;
        return;
    }
    fly();
}

void BonusCitySpiderEmitter::dead() {
    liveMode = LiveModes::SLEEPING;
    bornTime = birthGab.getRndValue();
    t = 0;
}

void BonusCitySpiderEmitter::born() {
    console("Born", *this);
    liveMode = LiveModes::FLYING;
    if (!spiderAtlas) return;  // nothing to let down: the next step finds no spider and waits again
    const int count = Math2::randomIntRange(1, 2);
    // The index `count` matches no spider: a wave of one carries a bonus half the time, a
    // wave of two two times in three, never both.
    const int bonusIndex = Math2::randomIntRange(0, count);
    // One id is drawn per wave, whether or not a spider will carry it. Without game data or
    // bonuses it is "", so the chosen spider carries nothing.
    const std::string bonusId = BonusDealer::draw(game->gameData ? game->gameData->bonuses : std::vector<std::string>{});
    const display::Rectangle& area = game->displayArea;
    for (int i = 0; i < count; ++i) {
        auto spider = std::make_shared<SpiderParticle>(*spiderAtlas);
        spider->setPivotX(spider->width() / 2);
        spider->setPivotY(spider->height() / 2);
        spider->setX(Math2::randomNumberRange(area.x, area.right()));
        // Starts above the visible area: with area.y at 0, somewhere from 200 to 100 above its top
        // edge.
        spider->setY(Math2::randomNumberRange(-200, area.y - 100));
        spider->startX = spider->x();
        spider->startY = spider->y();
        spider->setScale(Math2::randomNumberRange(0.5, 1));
        spider->ampilute = Math2::randomIntRange(150, 350);
        // In the spider's own time units: at 1/45 per step a descent takes roughly 1125 to 1350
        // steps.
        spider->duration = Math2::randomNumberRange(25, 30);
        spider->target = {spider->x(), kBottom};

        auto rope = std::make_shared<display::Image>(spiderAtlas->getTexture("spiderrope"));
        rope->setPivotX(rope->width() / 2);  // hangs from the middle of its top edge
        rope->setX(spider->x());
        rope->setY(spider->y());
        // Starts with no length. The rope's position stays at the spider's start as its anchor,
        // and stretchRope() lengthens it as the spider moves.
        rope->setHeight(0);
        spider->rope = rope;
        addChild(rope);
        addChild(spider);
        // The stage's juggler drives the clip's frames; the movement along the path comes from
        // fly(), so it does not depend on being added here.
        if (display::Stage* onStage = stage()) onStage->juggler().add(spider);
        spider->stop();
        spider->play();
        if (i == bonusIndex) spider->bonusName = bonusId;
    }
}

void BonusCitySpiderEmitter::fly() {
    for (int i = 0; i < numChildren(); ++i) {
        auto spider = std::dynamic_pointer_cast<SpiderParticle>(getChildAt(i));
        if (!spider) continue;
        if (spider->step(clockMs(), timeupper)) {
            // One spider leaves per step; the ones after it move on the next.
            removeSpider(spider);
            return;
        }
    }
    // After the last spider leaves through the return above, this is reached on the next step. A
    // wave born without an atlas ends here too.
    if (spiders().empty()) {
        // A rope whose spider was taken without it would keep the wave out for ever.
        removeChildren(true);
        dead();
    }
}

std::vector<std::shared_ptr<SpiderParticle>> BonusCitySpiderEmitter::spiders() const {
    std::vector<std::shared_ptr<SpiderParticle>> out;
    for (int i = 0; i < numChildren(); ++i) {
        if (auto spider = std::dynamic_pointer_cast<SpiderParticle>(getChildAt(i))) out.push_back(std::move(spider));
    }
    return out;
}

void BonusCitySpiderEmitter::removeSpider(const std::shared_ptr<SpiderParticle>& spider) {
    if (!spider) return;
    // The rope is a sibling, not a child of the spider, so it has to be taken out separately.
    if (spider->rope) spider->rope->removeFromParent(true);
    spider->removeFromParent(true);
}

double BonusCitySpiderEmitter::clockMs() const { return StageClock::milliseconds(*this); }

void BonusCitySpiderEmitter::dispose() {
    console("dispose", *this);
    birthGab = {};
    removeChildren(true);
    BonusEmitter::dispose();
}
