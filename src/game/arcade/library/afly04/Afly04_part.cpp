#include "game/arcade/library/afly04/Afly04_part.hpp"

#include "game/SoundList.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/utilities/Math2.hpp"

Afly04_part::Afly04_part(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> atlas)
    : ArcadeHuntChar(game), flyAtlas(std::move(atlas)) {
    charID = "flytyp3p";
    flyingMc = addClip(flyAtlas.get(), "FlyCflying", 25);
    // Born before its fly places it: the first point and facing are reckoned from the
    // layer's origin.
    born();
}

void Afly04_part::target(const FreeTarget& value) {
    faceToward(value.x, *flyingMc);
    target_ = value;
}

void Afly04_part::born() {
    target(createInnerTarget(60));
    setScale(0.6);
    attackToCounter = 0;
    steering.speed = int(Math2::randomNumberRange(17, 24));
    flyingMc->setVisible(true);
    flyingMc->stop();
    flyingMc->play();
    addToJugler();
    setVisible(true);
    liveMode = LiveModes::FLYING;
    playFx(SoundList::FX_FLY_03_PART_FLYING, 20);
}

void Afly04_part::cruise() {
    steering.speed = int(Math2::randomNumberRange(10, 15));
    target(createInnerTarget());
}

void Afly04_part::update() {
    if (liveMode == LiveModes::FLYING || liveMode == LiveModes::ESCAPING) {
        switch (steering.pass(*this, target_.x, target_.y, kFarDistance)) {
            case Steering::Pass::Reached: arrive(); return;
            case Steering::Pass::Far: cruise(); return;
            case Steering::Pass::Moved: break;
        }
    }
    ++catchCount;
}

void Afly04_part::arrive() {
    if (target_.toOut) {
        dead();
        return;
    }
    if (attackToCounter > 4) {
        escapeOut();
        return;
    }
    if (steering.speed != kLeaveSpeed) ++attackToCounter;
    cruise();
}

void Afly04_part::escapeOut() {
    if (liveMode == LiveModes::SLEEPING) return;
    if (liveMode != LiveModes::ESCAPING) {
        stopSound(SoundList::FX_FLY_03_PART_FLYING);
        playFx(SoundList::FX_FLY_03_ESCAPE, 0);
    }
    liveMode = LiveModes::ESCAPING;
    target(getDirectOutTarget());
    steering.speed = kLeaveSpeed;
}

void Afly04_part::toEscape() {
    if (steering.speed == kLeaveSpeed) return;
    escapeOut();
}

bool Afly04_part::canCatchMe() { return catchCount >= kImmunePasses && liveMode == LiveModes::FLYING; }

void Afly04_part::dead() {
    stopSound(SoundList::FX_FLY_03_PART_FLYING);
    liveMode = LiveModes::SLEEPING;
    removeAndKill();
}

std::shared_ptr<display::Texture> Afly04_part::getCapturedTexture() { return pictureOf(flyAtlas.get(), "fly03pdead"); }
