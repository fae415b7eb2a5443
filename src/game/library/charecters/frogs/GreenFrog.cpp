/*
 * Ties the shared frog to a story part, whose `started` hook runs only after the eating clip has
 * been offered to the clock.
 */
#include "game/library/charecters/frogs/GreenFrog.hpp"

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"

GreenFrog::GreenFrog(std::shared_ptr<display::TextureAtlas> frogAtlas, CGameScreenLevelLayer& part)
    : FrogBase(std::move(frogAtlas), part), part_(&part) {}

void GreenFrog::addsToJuggler() {
    FrogBase::addsToJuggler();
    part_->started();
}

void GreenFrog::setStand() { turnMotionMC->setCurrentFrame(STAND_FRAME); }
