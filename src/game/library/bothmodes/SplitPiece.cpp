/*
 * Runs one piece of a split fly through its single short life. The constructor calls born()
 * itself, update() steers between random points, and arrive() counts them until escapeOut() sends
 * the piece off. Unlike a fly that sleeps and returns, it is removed from play in dead(), whether
 * it leaves by itself or after a touch.
 */
#include "game/library/bothmodes/SplitPiece.hpp"

#include <algorithm>

#include "game/SoundList.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/HuntChar.hpp"

namespace {
constexpr double kFarDistance = 2000;
constexpr int kLeaveAfter = 4;  // leaves on arriving once its point count has passed this
}  // namespace

// Because born() runs during construction, the call resolves to this class's version, not to an
// override further down. traits_ is a reference and must outlive the piece.
template <class Base, class Layer>
SplitPiece<Base, Layer>::SplitPiece(Layer& game, std::shared_ptr<display::TextureAtlas> atlas, const Traits& traits)
    : Base(game), flyAtlas(std::move(atlas)), game_(&game), traits_(traits) {
    this->charID = "flytyp3p";
    flyingMc = this->addClip(flyAtlas.get(), "FlyCflying", 25);
    // Born before its fly places it: the first point and facing are reckoned from the
    // layer's origin.
    born();
}

template <class Base, class Layer>
void SplitPiece<Base, Layer>::target(const FreeTarget& value) {
    this->faceToward(value.x, *flyingMc);
    target_ = value;
}

template <class Base, class Layer>
FreeTarget SplitPiece<Base, Layer>::innerTarget() const {
    display::Rectangle area = game_->displayArea;
    // Held at zero, so a margin larger than the area, say 200 against 150, cannot give a negative
    // height.
    area.height = std::max(0.0, area.height - traits_.bottomMargin);
    return Steering::innerTarget(area, *this, 60);
}

template <class Base, class Layer>
void SplitPiece<Base, Layer>::born() {
    target(innerTarget());
    this->setScale(0.6);
    attackToCounter = 0;
    // Must be drawn before the first touch, since toEscape() reads the speed to tell whether the
    // piece is already leaving.
    steering.drawSpeed(traits_.birthSpeed);
    flyingMc->setVisible(true);
    flyingMc->stop();
    flyingMc->play();
    this->addToJugler();
    this->setVisible(true);
    this->liveMode = LiveModes::FLYING;
    this->playFx(SoundList::FX_FLY_03_PART_FLYING, 20);
}

template <class Base, class Layer>
void SplitPiece<Base, Layer>::update() {
    const std::string& mode = this->liveMode;
    if (mode == LiveModes::FLYING || mode == LiveModes::ESCAPING) {
        switch (steering.pass(*this, target_.x, target_.y, kFarDistance)) {
            case Steering::Pass::Reached: arrive(); return;
            case Steering::Pass::Far:
                steering.drawSpeed(traits_.farSpeed);
                // The speed drops from the leaving speed here, but the mode stays, so an escaping
                // piece remains uncatchable.
                target(mode == LiveModes::ESCAPING && traits_.keepsWayOut ? this->getDirectOutTarget() : innerTarget());
                return;
            case Steering::Pass::Moved: break;
        }
    }
    // Counts passes since construction, apart from those that reached a point or found it too far.
    // canCatchMe() needs kCatchableFrom of them, so a fresh piece cannot be caught in the moment
    // of the split.
    ++catchCount;
}

template <class Base, class Layer>
void SplitPiece<Base, Layer>::arrive() {
    if (target_.toOut) {
        dead();
        return;
    }
    // With kLeaveAfter at 4, five counted arrivals bring the count to 5 and the sixth sends the
    // piece out.
    if (attackToCounter > kLeaveAfter) {
        escapeOut();
        return;
    }
    // Checked before the new speed is drawn, so an arrival at leaving speed does not count.
    if (steering.speed != kLeaveSpeed) ++attackToCounter;
    steering.drawSpeed(traits_.arriveSpeed);
    target(innerTarget());
}

template <class Base, class Layer>
void SplitPiece<Base, Layer>::escapeOut() {
    if (this->liveMode == LiveModes::SLEEPING) return;
    // Called while liveMode still holds the mode from before the scare.
    this->firstScare(SoundList::FX_FLY_03_PART_FLYING, SoundList::FX_FLY_03_ESCAPE);
    this->liveMode = LiveModes::ESCAPING;
    target(this->getDirectOutTarget());
    // Set after target(), which leaves the speed alone; this value also makes toEscape() ignore
    // further touches.
    steering.speed = kLeaveSpeed;
}

template <class Base, class Layer>
void SplitPiece<Base, Layer>::toEscape() {
    // A single touch is enough to send the piece out: it has no dashes to spend first.
    if (steering.speed == kLeaveSpeed) return;
    escapeOut();
}

template <class Base, class Layer>
bool SplitPiece<Base, Layer>::canCatchMe() {
    return catchCount >= kCatchableFrom && this->liveMode == LiveModes::FLYING;
}

template <class Base, class Layer>
void SplitPiece<Base, Layer>::dead() {
    // The sound is stopped first, while the piece is sure to exist.
    this->stopSound(SoundList::FX_FLY_03_PART_FLYING);
    this->liveMode = LiveModes::SLEEPING;
    // Nothing of the piece is touched after this: it may be its last holder letting go.
    this->removeFromPlay(&game_->hunts);
}

template <class Base, class Layer>
std::shared_ptr<display::Texture> SplitPiece<Base, Layer>::getCapturedTexture() {
    return this->pictureOf(flyAtlas.get(), "fly03pdead");
}

// Both modes are instantiated here because the template bodies are in this source file.
template class SplitPiece<HuntChar, CGameScreenLevelLayer>;
template class SplitPiece<ArcadeHuntChar, ArcadeGameScreenGameLayer>;
