#include "game/levels/levelb/LevelBPartData.hpp"

#include <string>

#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"

LevelBPartData::LevelBPartData(int partNumber_, int duration_) {
    name = "partB" + std::to_string(partNumber_ + 1);
    partNumber = partNumber_;
    levelNumber = 1;
    ambianceSound = SoundList::AMBIANCE_A2;
    duration = duration_;
    frogLocation = {580, 680};
    headPosition = {580, 500};
    // No fly lands on the road.
    placePoints = {};
    // Measured from the head, so it is set first.
    flyBornPlaces = standardBornPlaces(headPosition.y);
    bonuses = {Bonus::BONUS_POTION_BEE, Bonus::BONUS_POTION_FLY, Bonus::BONUS_SUPERTARGET};
}
