/*
 * Fills the record fields that chapter E parts share, leaving the index, duration and bonuses to
 * the caller.
 */
#include "game/levels/levele/LevelEPartData.hpp"

#include <utility>

#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"

const std::vector<std::string> LevelEPartData::BONUSES = {Bonus::BONUS_POTION_BEE, Bonus::BONUS_SUPERTARGET,
                                                          Bonus::BONUS_SUPERSPEED, Bonus::BONUS_SUPERTANGUE};
const std::vector<std::string> LevelEPartData::BONUSES_WITH_FLY_POTION = {
    Bonus::BONUS_POTION_BEE, Bonus::BONUS_POTION_FLY, Bonus::BONUS_SUPERTARGET, Bonus::BONUS_SUPERSPEED,
    Bonus::BONUS_SUPERTANGUE};

LevelEPartData::LevelEPartData(int partNumber_, int duration_, std::vector<std::string> bonuses_) {
    // The index counts from 0 and the name from 1, so index 3 gives "partE4".
    name = "partE" + std::to_string(partNumber_ + 1);
    partNumber = partNumber_;
    levelNumber = 4;
    ambianceSound = SoundList::AMBIANCE_A5;
    duration = duration_;
    frogLocation = {610, 665};
    // Same x as the frog and 175 above it (665 - 490), since y grows downward.
    headPosition = {610, 490};
    // No fly lands in this chapter.
    placePoints = {};
    // Measured from the head, so it is set first.
    flyBornPlaces = standardBornPlaces(headPosition.y);
    // The parameter is already the constructor's own copy, so it can be moved from.
    bonuses = std::move(bonuses_);
}
