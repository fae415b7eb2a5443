/*
 * Lets a dropped fruit fall step by step until the fall ends or it is caught; both ways lead
 * through dead().
 */
#include "game/library/charecters/hunts/av06/Avf06Shit.hpp"

#include <cmath>

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/library/charecters/hunts/crossing/FallSway.hpp"

namespace {
// Read once, at construction: a head at y 400 gives 450, and without game data the level is 50.
double belowHead(const CGameScreenLevelLayer& game) { return game.gameData ? game.gameData->headPosition.y + 50 : 50; }
}  // namespace

Avf06Shit::Avf06Shit(std::shared_ptr<display::Texture> texture_, CGameScreenLevelLayer& game)
    : HuntChar(game), texture(std::move(texture_)), fall(5, belowHead(game)), game_(&game) {
    FallSway::hangPicture(*this, texture);
}

void Avf06Shit::update() {
    if (isDead) return;
    if (FallSway::fallStep(fall, *this)) {
        isDead = true;
        dead();
    }
}

void Avf06Shit::dead() {
    isDead = true;
    removeFromPlay(&game_->hunts);
}

std::shared_ptr<display::Texture> Avf06Shit::getCapturedTexture() {
    if (!texture) return nullptr;
    return display::Texture::fromTexture(*texture, {0, 0, texture->region().width, texture->region().height},
                                         texture->frame(), texture->origin());
}

// Gives up the fruit's hold on its texture; getCapturedTexture() returns null from then on, so ask
// for the picture first.
void Avf06Shit::dispose() {
    texture.reset();
    HuntChar::dispose();
}
