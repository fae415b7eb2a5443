#pragma once
#include "game/SoundList.hpp"
#include "game/core/data/GameSoundsGroup.hpp"

// The main menu's music, registered through "addSound" before the menu plays it.
class MainMenuSoundGroup : public GameSoundsGroup {
public:
    MainMenuSoundGroup() { sounds.emplace_back(SoundList::MUSIC_MAIN, "soundmusic"); }
};
