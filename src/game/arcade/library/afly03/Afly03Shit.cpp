#include "game/arcade/library/afly03/Afly03Shit.hpp"

#include <cmath>

#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "platform/display/Stage.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
double fallTarget(const ArcadeGameScreenGameLayer& game) {
    return (game.gameData ? game.gameData->headPosition.y : 0) + 20;
}
}  // namespace

Afly03Shit::Afly03Shit(std::shared_ptr<display::Texture> texture_, ArcadeGameScreenGameLayer& game)
    : ArcadeHuntChar(game), texture(std::move(texture_)), fall(Math2::randomIntRange(4, 6), fallTarget(game)) {
    if (texture) {
        image_ = std::make_shared<display::Image>(texture);
        image_->setPivotX(std::floor(image_->width() / 2));
        image_->setTouchable(false);
        addChild(image_);
    }
}

void Afly03Shit::place(double x, double y) { fall.place(*this, x, y); }

double Afly03Shit::clockMs() {
    display::Stage* onStage = stage();
    return onStage ? std::floor(onStage->juggler().elapsedTime() * 1000 + 1e-6) : 0;
}

void Afly03Shit::update() {
    fall.step(*this);
    setRotation(rotation() + std::cos(clockMs() / 400) * 0.01);
    if (fall.landed() && !isDead) deadSelf();
}

void Afly03Shit::deadSelf() {
    isDead = true;
    const auto keep = sharedFromThis();
    if (game().displayArea.containsPoint(x(), y())) game().removeOneLife({x(), y()});
    removeAndKill();
}

void Afly03Shit::dead() {
    isDead = true;
    removeAndKill();
}

void Afly03Shit::dispose() {
    if (isDisposed()) return;
    if (image_) removeChild(image_, true);
    image_.reset();
    texture.reset();
    ArcadeHuntChar::dispose();
}
