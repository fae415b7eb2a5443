/*
 * Builds the left and right spawn boxes from the head's height and a fixed width.
 */
#include "game/core/data/CGamePartData.hpp"

namespace {
constexpr double gameWidth = 1136;
}

std::vector<Line> CGamePartData::standardBornPlaces(double headY) {
    return {Line(-200, 50, -100, headY - 10), Line(gameWidth + 150, 50, gameWidth + 100, headY - 50)};
}
