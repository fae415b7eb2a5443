#pragma once
#include "game/core/data/GameSoundsGroup.hpp"

// The map's sounds, handed to the state engine when the map is built. The map plays only
// the tap sound, which the start-up registers for the whole run, so the group is empty.
class MapSoundGroup : public GameSoundsGroup {};
