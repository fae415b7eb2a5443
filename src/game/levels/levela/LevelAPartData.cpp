#include "game/levels/levela/LevelAPartData.hpp"

#include <string>
#include <utility>

#include "game/SoundList.hpp"

LevelAPartData::LevelAPartData(int partNumber_, std::vector<std::string> bonuses_) {
    name = "partA" + std::to_string(partNumber_ + 1);
    levelNumber = 0;
    partNumber = partNumber_;
    duration = 60;
    frogLocation = {580, 650};
    headPosition = {580, 470};
    ambianceSound = SoundList::AMBIANCE_A1;
    // A new record for every play, so all four places start free, a repeat included.
    placePoints = {PlacePoint(967, 400, 0.9), PlacePoint(179, 391.8, 1), PlacePoint(746, 173, 0.7),
                   PlacePoint(337, 388, 0.7)};
    flyBornPlaces = standardBornPlaces(headPosition.y);
    bonuses = std::move(bonuses_);
}
