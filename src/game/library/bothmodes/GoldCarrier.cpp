/*
 * Flies the bonus carrier straight across the scene. born() places it, aims it and may take a
 * bonus, update() moves it along its fixed heading until the flight is over, and dead() gives the
 * bonus back. The onBonus flag on the layer is shared by the carriers, so taking and releasing
 * have to stay paired.
 */
#include "game/library/bothmodes/GoldCarrier.hpp"

#include <vector>

#include "game/SoundList.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/bonus/BonusDealer.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "game/library/charecters/motion/OffScene.hpp"
#include "tarnkit/utilities/Math2.hpp"

// traits_ is kept by reference and must outlive the fly. An empty charID leaves the base's own in
// place.
template <class Base, class Layer>
GoldCarrier<Base, Layer>::GoldCarrier(Layer& game, std::shared_ptr<display::TextureAtlas> atlas, RandomIntGap birthGab,
                                      const Traits& traits)
    : Base(game), flyAtlas(std::move(atlas)), game_(&game), traits_(traits) {
    if (!traits_.charID.empty()) this->charID = traits_.charID;
    this->setBirthGap(birthGab);
    flyingMc = this->addClip(flyAtlas.get(), "goldflyflying", traits_.clipFps);
    heading.speed = traits_.restingSpeed;
}

template <class Base, class Layer>
void GoldCarrier<Base, Layer>::target(const FlyingTarget& value) {
    if (traits_.turnsWholeFly) {
        this->faceToward(value.x, *this);
    } else {
        this->faceToward(value.x, *flyingMc);
    }
    target_ = value;
    // The heading is reckoned from where the fly is now, so it has to be placed before it is
    // aimed, as born() does.
    heading.aimAt(*this, value.x, value.y);
}

template <class Base, class Layer>
void GoldCarrier<Base, Layer>::born() {
    this->placeOnBornLine();
    target(this->getDirectTarget());
    flyingMc->stop();
    flyingMc->play();
    this->setVisible(true);
    // Cleared for each flight, since flightOver() uses it to tell a fly still on its way in from
    // one that has left.
    inside = false;
    heading.speed = Math2::randomNumberRange(traits_.birthSpeed.min, traits_.birthSpeed.max);
    this->t = 0;
    // An empty list stands in when the layer has no record, so the dealer still gets a valid
    // reference.
    static const std::vector<std::string> none;
    this->bonusName = BonusDealer::takeForCarrier(game_->onBonus, game_->gameData ? game_->gameData->bonuses : none);
    this->liveMode = LiveModes::FLYING;
    this->playFx(SoundList::FX_GOLDFLY_FLYNG, 0);
}

template <class Base, class Layer>
void GoldCarrier<Base, Layer>::update() {
    // It does not stop at its point: it flies on until it has left the visible area.
    this->flyOrSleep([this] {
        heading.step(*this);
        return OffScene::flightOver(inside, this->getBounds(game_), game_->displayArea);
    });
}

template <class Base, class Layer>
void GoldCarrier<Base, Layer>::dead() {
    this->stopSound(SoundList::FX_GOLDFLY_FLYNG);
    // The carrier is gone: another gold fly may take a bonus from now on. Only a fly that
    // was out gives the flag back, once, so a second call cannot free a flag another
    // carrier holds by then.
    if (this->liveMode != LiveModes::SLEEPING) BonusDealer::releaseCarrier(game_->onBonus, this->bonusName);
    // Cleared only after releaseCarrier() has read the name.
    this->bonusName.clear();
    this->sleepOrLeave();
}

template <class Base, class Layer>
void GoldCarrier<Base, Layer>::toEscape() {
    if (this->liveMode == LiveModes::SLEEPING) return;
    this->stopSound(SoundList::FX_GOLDFLY_FLYNG);
    this->playFx(SoundList::FX_GOLDFLY_ESCAPE, 0);
    // Called before the mode changes, so the hook runs once per flight; later touches only replay
    // the sound and aim again.
    if (this->liveMode != LiveModes::ESCAPING) firstScared();
    this->liveMode = LiveModes::ESCAPING;
    target(this->getDirectTarget(true));
    heading.speed = 50;
}

template <class Base, class Layer>
bool GoldCarrier<Base, Layer>::canCatchMe() {
    // The first missed touch sets ESCAPING, so from then on the fly cannot be caught in that
    // flight.
    return this->liveMode == LiveModes::FLYING;
}

template <class Base, class Layer>
std::shared_ptr<display::Texture> GoldCarrier<Base, Layer>::getCapturedTexture() {
    return this->pictureOf(flyAtlas.get(), "goldflydead");
}

// A further mode needs its own instantiation here, since the bodies are not visible to other
// sources.
template class GoldCarrier<HuntChar, CGameScreenLevelLayer>;
template class GoldCarrier<ArcadeHuntChar, ArcadeGameScreenGameLayer>;
