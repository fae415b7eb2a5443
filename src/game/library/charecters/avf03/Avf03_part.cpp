#include "game/library/charecters/avf03/Avf03_part.hpp"

#include "game/SoundList.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
constexpr double kFarDistance = 2000;
constexpr int kLeaveAfter = 4;  // leaves on arriving once its point count has passed this
}  // namespace

Avf03_part::Avf03_part(CGameScreenLevelLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas_)
    : HuntChar(game), gameLayer(&game), flyAtlas(std::move(flyAtlas_)) {
    charID = "flytyp3p";
    flyingMc = addClip(flyAtlas.get(), "FlyCflying", 25);
    // Born while it still stands at the layer's origin; the split fly places it afterwards.
    born();
}

void Avf03_part::target(const FreeTarget& value) {
    faceToward(value.x, *flyingMc);
    target_ = value;
}

FreeTarget Avf03_part::innerTarget() const {
    // Pieces keep 100 units clear of the bottom of the visible scene.
    display::Rectangle area = gameLayer->displayArea;
    area.height = std::max(0.0, area.height - 100);
    return Steering::innerTarget(area, *this, 60);
}

void Avf03_part::born() {
    target(innerTarget());
    setScale(0.6);
    attackToCounter = 0;
    steering.speed = int(Math2::randomNumberRange(6, 11));
    flyingMc->setVisible(true);
    flyingMc->stop();
    flyingMc->play();
    if (display::Stage* onStage = gameLayer->stage()) onStage->juggler().add(flyingMc);
    setVisible(true);
    liveMode = LiveModes::FLYING;
    playFx(SoundList::FX_FLY_03_PART_FLYING, 20);
}

void Avf03_part::update() {
    if (liveMode == LiveModes::FLYING || liveMode == LiveModes::ESCAPING) {
        const Steering::Pass pass = steering.pass(*this, target_.x, target_.y, kFarDistance);
        if (pass == Steering::Pass::Reached) {
            arrive();
            return;
        }
        if (pass == Steering::Pass::Far) {
            steering.speed = int(Math2::randomNumberRange(9, 13));
            // A piece on its way out stays on its way out.
            target(liveMode == LiveModes::ESCAPING ? getDirectOutTarget() : innerTarget());
            return;
        }
    }
    ++catchCount;
}

void Avf03_part::arrive() {
    if (target_.toOut) {
        dead();
        return;
    }
    if (attackToCounter > kLeaveAfter) {
        escapeOut();
        return;
    }
    if (steering.speed != kLeaveSpeed) ++attackToCounter;
    steering.speed = int(Math2::randomNumberRange(6, 11));
    target(innerTarget());
}

void Avf03_part::escapeOut() {
    if (liveMode != LiveModes::ESCAPING) {
        stopSound(SoundList::FX_FLY_03_PART_FLYING);
        playFx(SoundList::FX_FLY_03_ESCAPE, 0);
    }
    liveMode = LiveModes::ESCAPING;
    target(getDirectOutTarget());
    steering.speed = kLeaveSpeed;
}

void Avf03_part::dead() {
    stopSound(SoundList::FX_FLY_03_PART_FLYING);
    // Nothing of the piece is touched after this: it may be its last holder letting go.
    removeFromPlay(&gameLayer->hunts);
}

void Avf03_part::toEscape() {
    if (steering.speed == kLeaveSpeed) return;
    escapeOut();
    stopSound(SoundList::FX_FLY_03_PART_FLYING);
}

bool Avf03_part::canCatchMe() { return catchCount >= kCatchableFrom && liveMode != LiveModes::ESCAPING; }

std::shared_ptr<display::Texture> Avf03_part::getCapturedTexture() { return pictureOf(flyAtlas.get(), "fly03pdead"); }
