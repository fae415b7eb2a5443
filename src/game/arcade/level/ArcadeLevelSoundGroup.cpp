/*
 * Lists the sounds of an arcade game. The constructor queues the effects as "soundfx";
 * selectAmbianceSound is a separate call because it needs the background's name, and each call
 * queues at most one track, as "soundambience". It finds that track through ambienceOf, which is
 * public so that other code can get the same answer.
 */
#include "game/arcade/level/ArcadeLevelSoundGroup.hpp"

#include <unordered_map>

#include "assets/AssetsENUM.hpp"
#include "game/SoundList.hpp"

ArcadeLevelSoundGroup::ArcadeLevelSoundGroup() {
    // Paths listed twice are registered (and loaded) once.
    for (const std::string* fx :
         {&SoundList::BONUS, &SoundList::FX_FROG_GREAK, &SoundList::TANGUE_SMACK, &SoundList::FX_FLY_01_VIZZ,
          &SoundList::FX_FLY_01_ESCAPE, &SoundList::FX_FLY_03_FLYING, &SoundList::FX_FLY_03_PART_FLYING,
          &SoundList::FX_FLY_03_ESCAPE, &SoundList::FX_FLY_02_FLYING, &SoundList::FX_FLY_02_INSECTING,
          &SoundList::FX_GOLDFLY_FLYNG, &SoundList::FX_GOLDFLY_ESCAPE, &SoundList::FX_BEE_FLYING,
          &SoundList::FX_BEE_INSECT, &SoundList::FX_FROG_GREAK, &SoundList::TANGUE_SMACK,
          &SoundList::FX_FLY_04_PLAYING, &SoundList::FX_FLY02B_PLAYING, &SoundList::FX_FLY06_PLAYING,
          &SoundList::FX_FLY06_ESCAPE, &SoundList::FX_FLY05_PLAYING, &SoundList::FX_FLY05_ESCAPE,
          &SoundList::FX_FLY_02_FLYING, &SoundList::LOST_LIFE, &SoundList::COMBO, &SoundList::ARACADE_HIY})
        sounds.emplace_back(*fx, "soundfx");
}

// The table is built on the first call and kept for later ones. It matches the exact name.
std::string ArcadeLevelSoundGroup::ambienceOf(const std::string& backgroundName) {
    static const std::unordered_map<std::string, std::string> ambiences = {
        {AssetsENUM::L1BG, SoundList::AMBIANCE_A1}, {AssetsENUM::L2BG, SoundList::AMBIANCE_A2},
        {AssetsENUM::L3BG, SoundList::AMBIANCE_A3}, {AssetsENUM::L5BG, SoundList::AMBIANCE_A5},
        {AssetsENUM::L6BG, SoundList::AMBIANCE_A6}};
    const auto found = ambiences.find(backgroundName);
    // An unknown name gives an empty string instead of a failure; selectAmbianceSound tests for
    // that before it queues anything.
    return found == ambiences.end() ? std::string() : found->second;
}

void ArcadeLevelSoundGroup::selectAmbianceSound(const std::string& backgroundName) {
    const std::string ambience = ambienceOf(backgroundName);
    if (!ambience.empty()) sounds.emplace_back(ambience, "soundambience");
}
