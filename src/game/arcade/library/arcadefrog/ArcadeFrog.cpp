/*
 * Keeps liveMode in step with the meal: feeding from toEat() until eatingEnded() or setStand(),
 * and stand otherwise.
 */
#include "game/arcade/library/arcadefrog/ArcadeFrog.hpp"

#include "game/core/modes/LiveModes.hpp"

ArcadeFrog::ArcadeFrog(std::shared_ptr<display::TextureAtlas> frogAtlas, GameLayer& partGame)
    : FrogBase(std::move(frogAtlas), partGame) {
    liveMode = LiveModes::STAND;
}

void ArcadeFrog::addsToJuggler() {
    FrogBase::addsToJuggler();
    liveMode = LiveModes::STAND;
}

void ArcadeFrog::toEat() {
    liveMode = LiveModes::FEEDING;
    FrogBase::toEat();
}

void ArcadeFrog::eatingEnded() {
    FrogBase::eatingEnded();
    // Set after the base call, so the frog still counts as feeding while the base closes the meal.
    liveMode = LiveModes::STAND;
}

void ArcadeFrog::setStand() {
    liveMode = LiveModes::STAND;
    showHeadStanding();
}
