/*
 * Starts at half scale and leaves each update to the inherited lifeStep with its own duration.
 */
#include "game/com/scorefx/ScoreFx.hpp"

ScoreFx::ScoreFx() { setScale(0.5); }

void ScoreFx::update() { lifeStep(duration); }
