/*
 * Lowers a dropped fruit step by step until it lands or is caught. Both ends set isDead and remove
 * it, but only the landing can cost a life.
 */
#include "game/arcade/library/afly03/Afly03Shit.hpp"

#include <cmath>

#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"
#include "game/library/charecters/hunts/crossing/FallSway.hpp"
#include "tarnkit/utilities/Math2.hpp"

namespace {
// Without game data the head counts as y 0 and the fall ends at 20; a head at y 700 gives 720.
double fallTarget(const ArcadeGameScreenGameLayer& game) {
    return (game.gameData ? game.gameData->headPosition.y : 0) + 20;
}
}  // namespace

Afly03Shit::Afly03Shit(std::shared_ptr<display::Texture> texture_, ArcadeGameScreenGameLayer& game)
    : ArcadeHuntChar(game), texture(std::move(texture_)), fall(Math2::randomIntRange(4, 6), fallTarget(game)) {
    image_ = FallSway::hangPicture(*this, texture);
}

void Afly03Shit::place(double x, double y) { fall.place(*this, x, y); }

void Afly03Shit::update() {
    // The flag keeps a fruit that was already caught from landing too.
    if (FallSway::fallStep(fall, *this) && !isDead) deadSelf();
}

void Afly03Shit::deadSelf() {
    isDead = true;
    // Holds the fruit through its own removal.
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
