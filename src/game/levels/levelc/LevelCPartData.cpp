/*
 * Fills a chapter C part record with the values its parts share, then with the index, time and
 * bonuses given by the caller.
 */
#include "game/levels/levelc/LevelCPartData.hpp"

#include <utility>

#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"

const std::vector<std::string> LevelCPartData::BONUSES = {Bonus::BONUS_POTION_BEE, Bonus::BONUS_SUPERTARGET,
                                                          Bonus::BONUS_SUPERSPEED};
const std::vector<std::string> LevelCPartData::BONUSES_WITH_FLY_POTION = {
    Bonus::BONUS_POTION_BEE, Bonus::BONUS_POTION_FLY, Bonus::BONUS_SUPERTARGET, Bonus::BONUS_SUPERSPEED};

// The index counts from 0 but the name from 1: partNumber_ 0 gives "partC1" and 8 gives "partC9".
LevelCPartData::LevelCPartData(int partNumber_, int duration_, std::vector<std::string> bonuses_) {
    name = "partC" + std::to_string(partNumber_ + 1);
    levelNumber = 2;
    partNumber = partNumber_;
    duration = duration_;
    frogLocation = {580, 640};
    headPosition = {580, 460};
    ambianceSound = SoundList::AMBIANCE_A3;
    // No fly lands in this chapter.
    placePoints = {};
    // Measured from the head, so it is set first.
    flyBornPlaces = standardBornPlaces(headPosition.y);
    // The list came in by value, so moving it leaves the shared BONUSES untouched.
    bonuses = std::move(bonuses_);
}
