#pragma once
#include <string>

#include "assets/AssetsENUM.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

// Every picture a chapter D part draws: the night pond, the dark frog (its own picture cut
// by the green frog's descriptor, kept under the dark picture's path), the flies and bees,
// the second blood-sucking fly (which fetches its own atlas), the tongue and pull line, the
// spiders' atlas (loaded though no part of the chapter has a spider) and the effects. A
// "gamescreen" group, dropped by type when play is left; each entry into the chapter loads
// a new one.
class LevelDAssetsGroup : public TKAssetsGroup {
public:
    inline static const std::string NAME = "leveld";
    inline static const std::string TYPE = "gamescreen";

    LevelDAssetsGroup() : TKAssetsGroup(NAME, TYPE) {
        textures.emplace_back(AssetsENUM::L4BG);
        textureAtlases.emplace_back(AssetsENUM::FROGDARK, AssetsENUM::FROGDARK_XML);
        textureAtlases.emplace_back(AssetsENUM::BUGSP1, AssetsENUM::BUGSP1_XML);
        textureAtlases.emplace_back(AssetsENUM::AV02B, AssetsENUM::AV02B_XML);
        textureAtlases.emplace_back(AssetsENUM::PLAYCORE, AssetsENUM::PLAYCORE_XML);
        textureAtlases.emplace_back(AssetsENUM::BONUS_SPIDER, AssetsENUM::BONUS_SPIDER_XML);
        textureAtlases.emplace_back(AssetsENUM::FXATLAS, AssetsENUM::FXATLAS_XML);
    }
};
