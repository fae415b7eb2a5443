/*
 * Fills the arcade's level record with fixed values in its constructor.
 */
#include "game/arcade/level/ArcadeLevelData.hpp"

#include "game/bonus/Bonus.hpp"

ArcadeLevelData::ArcadeLevelData() {
    name = "arcade";
    levelNumber = 0;
    partNumber = 0;
    frogLocation = {570, 700};
    headPosition = {570, 525};
    // Needs headPosition set first: its y, 525, is the input for the spawn boxes.
    flyBornPlaces = standardBornPlaces(headPosition.y);
    // Repeats act as weights: three of the eleven entries are BONUS_ONELIFE, one is
    // BONUS_SUPERTANGUE.
    bonuses = {Bonus::BONUS_POTION_BEE,  Bonus::BONUS_POTION_BEE,  Bonus::BONUS_POTION_BEE, Bonus::BONUS_POTION_FLY,
               Bonus::BONUS_POTION_FLY,  Bonus::BONUS_SUPERSPEED,  Bonus::BONUS_SUPERSPEED, Bonus::BONUS_SUPERTANGUE,
               Bonus::BONUS_ONELIFE,     Bonus::BONUS_ONELIFE,     Bonus::BONUS_ONELIFE};
}
