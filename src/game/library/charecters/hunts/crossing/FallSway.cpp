#include "game/library/charecters/hunts/crossing/FallSway.hpp"

#include <cmath>

#include "game/library/charecters/motion/Falling.hpp"
#include "platform/display/Stage.hpp"

void FallSway::step(display::DisplayObject& faller) {
    display::Stage* onStage = faller.stage();
    const double clockMs = onStage ? std::floor(onStage->juggler().elapsedTime() * 1000 + 1e-6) : 0;
    faller.setRotation(faller.rotation() + std::cos(clockMs / 400) * 0.01);
}

bool FallSway::fallStep(Falling& fall, display::DisplayObject& faller) {
    fall.step(faller);
    step(faller);
    return fall.landed();
}

std::shared_ptr<display::Image> FallSway::hangPicture(display::Sprite& faller, std::shared_ptr<display::Texture> texture) {
    if (!texture) return nullptr;
    auto picture = std::make_shared<display::Image>(std::move(texture));
    picture->setPivotX(std::floor(picture->width() / 2));
    picture->setTouchable(false);
    faller.addChild(picture);
    return picture;
}
