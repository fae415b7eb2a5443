/*
 * Connects the shared tongue play to the arcade's own frog, bees and HUD. The HUD is held weakly
 * and locked for each call that gives or takes a potion or adds a life, so once it is gone those
 * calls do nothing.
 */
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"

#include "game/arcade/core/display/IArcadePlayMenu.hpp"
#include "game/arcade/level/ArcadeLevelSoundGroup.hpp"
#include "game/arcade/library/ArcadeHunterChar.hpp"
#include "game/arcade/library/arcadefrog/ArcadeFrog.hpp"

const TonguePlayLayer::LoopNumbers& ArcadeGameScreenGameLayer::arcadeNumbers() {
    // The constructor hands these to the base class before this object's own members exist, so
    // they live in a static function.
    static const LoopNumbers numbers{.turnBackFrames = 55, .riskReach = 100, .riskPoints = 20};
    return numbers;
}

std::string ArcadeGameScreenGameLayer::getAmbianceSound(const std::string& backgroundName) {
    return ArcadeLevelSoundGroup::ambienceOf(backgroundName);
}

bool ArcadeGameScreenGameLayer::checkRisk() const { return riskAmong(hunters); }

std::optional<int> ArcadeGameScreenGameLayer::shownScore() const { return scoreOf(playMenu); }

void ArcadeGameScreenGameLayer::showScore(int value) { showScoreOn(playMenu, value); }

void ArcadeGameScreenGameLayer::addPotion(const std::string& id) {
    if (const auto menu = playMenu.lock()) menu->addPotion(id);
}

bool ArcadeGameScreenGameLayer::spendPotion(const std::string& id) {
    const auto menu = playMenu.lock();
    // A missing HUD reads as no potion left.
    return menu && menu->removePotion(id);
}

void ArcadeGameScreenGameLayer::addOneLife() {
    if (const auto menu = playMenu.lock()) menu->lifeCount(menu->lifeCount() + 1);
}

void ArcadeGameScreenGameLayer::resume() { resumeHolder(); }

FrogBase* ArcadeGameScreenGameLayer::tongueFrog() const { return frog.get(); }
