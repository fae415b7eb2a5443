#pragma once
#include "game/core/data/CGamePartData.hpp"

// What every chapter B part record holds alike: the frog low on the road, no landing
// places, the two spawn boxes beside the scene, the three bonuses a gold fly can carry and
// the road's ambience. A part's own record adds its index and its time.
struct LevelBPartData : CGamePartData {
    LevelBPartData(int partNumber, int duration);
};
