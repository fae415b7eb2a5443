#pragma once
#include <string>
#include <vector>

#include "game/core/geo/Line.hpp"
#include "game/core/play/PlacePoint.hpp"
#include "platform/display/Point.hpp"

// The part record of a play layer. Each story part's LevelPartData fills it in its
// constructor, and so does the arcade's record; the state engine reads which part it is,
// the HUD its name and countdown, the loop and the characters the places and lines.
struct CGamePartData {
    virtual ~CGamePartData() = default;

    std::string name;              // the story map's part name ("partA1"), "arcade" for the arcade
    int levelNumber = 0;           // chapter index from 0
    int partNumber = 0;            // part index within the chapter, from 0
    display::Point frogLocation;   // where the frog's bottom centre stands
    int duration = 0;              // countdown in seconds
    std::vector<PlacePoint> placePoints;  // landing places (chapter A only)
    std::vector<Line> flyBornPlaces;      // the left and the right spawn box
    display::Point headPosition;   // the frog's mouth: origin of the tongue, pull line and aim
    std::vector<std::string> bonuses;     // ids drawn uniformly by index (a repeated id weighs more)
    std::string ambianceSound;     // the ambience loop played at the part's start

    // The two spawn boxes every part uses, just outside the left and right edges of the
    // game area, reaching down to just above the head.
    static std::vector<Line> standardBornPlaces(double headY);
};
