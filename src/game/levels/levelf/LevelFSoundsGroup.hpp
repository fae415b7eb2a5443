#pragma once
#include "game/SoundList.hpp"
#include "game/core/data/GameSoundsGroup.hpp"

// Every sound a chapter F part, its characters, its HUD and its panels play, but the
// button tap, which the start-up registers for the whole run. The plain fly's, the
// splitting fly's, the blinking fly's, the second blood-sucking fly's and the fruit fly's
// are registered though no part of the chapter has one.
class LevelFSoundsGroup : public GameSoundsGroup {
public:
    LevelFSoundsGroup() {
        for (const std::string* fx :
             {&SoundList::FX_FLY_01_VIZZ, &SoundList::FX_FLY_01_ESCAPE, &SoundList::FX_FLY_03_FLYING,
              &SoundList::FX_FLY_03_PART_FLYING, &SoundList::FX_FLY_03_ESCAPE, &SoundList::FX_FLY_02_FLYING,
              &SoundList::FX_FLY_02_INSECTING, &SoundList::FX_GOLDFLY_FLYNG, &SoundList::FX_GOLDFLY_ESCAPE,
              &SoundList::FX_BEE_FLYING, &SoundList::FX_BEE_INSECT, &SoundList::FX_FROG_GREAK,
              &SoundList::TANGUE_SMACK, &SoundList::FX_FLY_04_PLAYING, &SoundList::FX_FLY02B_PLAYING,
              &SoundList::FX_FLY06_PLAYING, &SoundList::FX_FLY06_ESCAPE, &SoundList::FX_FLY05_PLAYING,
              &SoundList::FX_FLY05_ESCAPE, &SoundList::FX_FLY05_SHIT, &SoundList::FX_DRAGONFLY,
              &SoundList::FX_DRAGONFLY_ATTACK, &SoundList::FX_DRAGONFLY_ESCAPE})
            sounds.emplace_back(*fx, "soundfx");
        sounds.emplace_back(SoundList::AMBIANCE_A6, "soundambience");
        for (const std::string* fx : {&SoundList::BONUS, &SoundList::ALERT_COUNTDOWN, &SoundList::LEVEL_COMPLETED,
                                      &SoundList::LEVEL_FAIL, &SoundList::POTION_PROTECT, &SoundList::COMBO})
            sounds.emplace_back(*fx, "soundfx");
    }
};
