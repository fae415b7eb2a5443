/*
 * Turns and hangs the picture of a falling object, while the path of the fall itself is left to
 * Falling.
 */
#include "game/library/charecters/hunts/crossing/FallSway.hpp"

#include <cmath>

#include "game/core/play/StageClock.hpp"
#include "game/library/charecters/motion/Falling.hpp"

void FallSway::step(display::DisplayObject& faller) {
    faller.setRotation(faller.rotation() + std::cos(StageClock::milliseconds(faller) / 400) * 0.01);
}

bool FallSway::fallStep(Falling& fall, display::DisplayObject& faller) {
    fall.step(faller);
    // The sway comes before the landing check, so the landing step turns the picture too.
    step(faller);
    return fall.landed();
}

std::shared_ptr<display::Image> FallSway::hangPicture(display::Sprite& faller, std::shared_ptr<display::Texture> texture) {
    if (!texture) return nullptr;
    auto picture = std::make_shared<display::Image>(std::move(texture));
    // Rounded down to a whole unit: a width of 25 gives 12.
    picture->setPivotX(std::floor(picture->width() / 2));
    picture->setTouchable(false);
    faller.addChild(picture);
    return picture;
}
