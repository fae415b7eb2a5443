#pragma once
#include "game/SoundList.hpp"
#include "game/core/data/GameSoundsGroup.hpp"

// Every sound a chapter D part, its characters, its HUD and its panels play, but the
// button tap, which the start-up registers for the whole run. The first blood-sucking
// fly's flight is registered though no part of the chapter has that fly.
class LevelDSoundsGroup : public GameSoundsGroup {
public:
    LevelDSoundsGroup() {
        for (const std::string* fx :
             {&SoundList::FX_FLY_01_VIZZ, &SoundList::FX_FLY_01_ESCAPE, &SoundList::FX_FLY_03_FLYING,
              &SoundList::FX_FLY_03_PART_FLYING, &SoundList::FX_FLY_03_ESCAPE, &SoundList::FX_FLY_02_FLYING,
              &SoundList::FX_FLY_02_INSECTING, &SoundList::FX_GOLDFLY_FLYNG, &SoundList::FX_GOLDFLY_ESCAPE,
              &SoundList::FX_BEE_FLYING, &SoundList::FX_BEE_INSECT, &SoundList::FX_FROG_GREAK,
              &SoundList::TANGUE_SMACK, &SoundList::FX_FLY_04_PLAYING, &SoundList::FX_FLY02B_PLAYING})
            sounds.emplace_back(*fx, "soundfx");
        sounds.emplace_back(SoundList::AMBIANCE_A4, "soundambience");
        for (const std::string* fx :
             {&SoundList::BONUS, &SoundList::ALERT_COUNTDOWN, &SoundList::LEVEL_COMPLETED, &SoundList::LEVEL_FAIL,
              &SoundList::POTION_PROTECT, &SoundList::FX_DRAGONFLY, &SoundList::FX_DRAGONFLY_ATTACK,
              &SoundList::FX_DRAGONFLY_ESCAPE, &SoundList::COMBO})
            sounds.emplace_back(*fx, "soundfx");
    }
};
