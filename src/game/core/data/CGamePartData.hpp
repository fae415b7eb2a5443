#pragma once
#include <string>

// The part record of a play layer. The state engine reads which part it is; the HUD reads
// its name and countdown. Each story part's LevelPartData fills it, and so does the arcade.
struct CGamePartData {
    virtual ~CGamePartData() = default;

    std::string name;     // the story map's part name ("partA1"), "arcade" for the arcade
    int levelNumber = 0;  // chapter index from 0
    int partNumber = 0;   // part index within the chapter, from 0
    int duration = 0;     // countdown in seconds
};
