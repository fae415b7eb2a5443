// A roster with every story character at once, and the pictures and sounds it needs beyond
// chapter A's groups: what the long random-input run of the story characters plays and
// what the story benchmark times. Header only, on the game library alone, so the test programs and
// the benchmarks both include it.
#pragma once
#include <memory>
#include <string>

#include "assets/AssetsENUM.hpp"
#include "game/SoundList.hpp"
#include "game/core/data/GameSoundsGroup.hpp"
#include "game/core/play/CharacterFactory.hpp"
#include "game/core/play/PartRoster.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

namespace storyroster {

// Every kind the story table builds (the gold flies come through the roster's own column).
inline PartRoster everyStoryCharacter() {
    PartRoster roster;
    const auto& table = CharacterFactory::story().prey;
    const PreyKind kinds[] = {PreyKind::Avf01, PreyKind::Avf02, PreyKind::Avf02B, PreyKind::Avf03,
                              PreyKind::DragonFly, PreyKind::Avf04, PreyKind::Avf05, PreyKind::Avf06};
    for (PreyKind kind : kinds) {
        if (!table.count(kind)) continue;
        const int count = kind == PreyKind::Avf01 || kind == PreyKind::DragonFly ? 2 : 1;
        roster.prey.push_back({kind, count, RandomIntGap(60, 400)});
    }
    roster.landable = {0, 1};
    roster.goldFlies = 2;
    roster.bees = 2;
    roster.beeGap = RandomIntGap(250, 600);
    return roster;
}

// The blood-suckers' atlases (AV02, AV02B), which chapter A's group does not bring.
inline std::shared_ptr<TKAssetsGroup> bloodSuckerAtlases() {
    auto group = std::make_shared<TKAssetsGroup>("bloodsuckers", "gamescreen");
    group->textureAtlases.emplace_back(AssetsENUM::AV02, AssetsENUM::AV02_XML);
    group->textureAtlases.emplace_back(AssetsENUM::AV02B, AssetsENUM::AV02B_XML);
    return group;
}

// The sounds of the characters beyond chapter A's: their flights, escapes, the drinks and
// the droppings.
inline GameSoundsGroup otherStorySounds() {
    GameSoundsGroup group;
    for (const std::string* fx :
         {&SoundList::FX_FLY_02_FLYING, &SoundList::FX_FLY_02_INSECTING, &SoundList::FX_FLY02B_PLAYING,
          &SoundList::FX_FLY_03_FLYING, &SoundList::FX_FLY_03_PART_FLYING, &SoundList::FX_FLY_03_ESCAPE,
          &SoundList::FX_DRAGONFLY, &SoundList::FX_DRAGONFLY_ATTACK, &SoundList::FX_DRAGONFLY_ESCAPE,
          &SoundList::FX_FLY_04_PLAYING, &SoundList::FX_FLY05_PLAYING, &SoundList::FX_FLY05_ESCAPE,
          &SoundList::FX_FLY05_SHIT, &SoundList::FX_FLY06_PLAYING, &SoundList::FX_FLY06_ESCAPE})
        group.sounds.emplace_back(*fx, "soundfx");
    return group;
}

}  // namespace storyroster
