#include "game/library/charecters/hunts/fly05/Avf05_shit.hpp"

#include <cmath>

#include "game/SoundList.hpp"
#include "game/library/charecters/HuntChar.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/library/charecters/hunts/crossing/FallSway.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
// The frog's middle height in the layer, measured now; the frog's place in the part
// record when the part has no frog.
double frogMiddle(CGameScreenLevelLayer& layer) {
    if (layer.frog) {
        const display::Rectangle box = layer.frog->getBounds(&layer);
        return box.y + box.height - box.height / 2;
    }
    return layer.gameData ? layer.gameData->frogLocation.y : 0;
}
}  // namespace

Avf05_shit::Avf05_shit(std::shared_ptr<display::Texture> texture, CGameScreenLevelLayer& gameLayer)
    : CharacterBase(gameLayer), fall(0, frogMiddle(gameLayer)), gameLayer_(&gameLayer) {
    picture_ = FallSway::hangPicture(*this, std::move(texture));
    fall.speed = Math2::randomIntRange(3, 6);
}

void Avf05_shit::update() {
    if (isDead) return;
    if (FallSway::fallStep(fall, *this)) land();
}

// Paid for once: the splash, the cost and its mark where it landed, then out of play.
void Avf05_shit::land() {
    isDead = true;
    playFx(SoundList::FX_FLY05_SHIT, 0);
    gameLayer_->removeMark(kCost, display::Point{x(), y()});
    removeFromPlay<HuntChar>();
}
