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
