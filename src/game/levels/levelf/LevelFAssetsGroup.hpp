#pragma once
#include <string>

#include "assets/AssetsENUM.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

// Every picture a chapter F part draws: the pond in the storm, the green frog, the flies
// and bees, the tongue and pull line, the effects and the blood-sucking fly (which fetches
// its own atlas). The second blood-sucking fly's and the spiders' atlases come too, though
// no part of the chapter looks them up. A "gamescreen" group, dropped by type when play is
// left; each entry into the chapter loads a new one.
class LevelFAssetsGroup : public TKAssetsGroup {
public:
    inline static const std::string NAME = "levelf";
    inline static const std::string TYPE = "gamescreen";

    LevelFAssetsGroup() : TKAssetsGroup(NAME, TYPE) {
        textures.emplace_back(AssetsENUM::L6BG);
        textureAtlases.emplace_back(AssetsENUM::FROG, AssetsENUM::FROG_XML);
        textureAtlases.emplace_back(AssetsENUM::BUGSP1, AssetsENUM::BUGSP1_XML);
        textureAtlases.emplace_back(AssetsENUM::AV02B, AssetsENUM::AV02B_XML);
        textureAtlases.emplace_back(AssetsENUM::PLAYCORE, AssetsENUM::PLAYCORE_XML);
        textureAtlases.emplace_back(AssetsENUM::BONUS_SPIDER, AssetsENUM::BONUS_SPIDER_XML);
        textureAtlases.emplace_back(AssetsENUM::FXATLAS, AssetsENUM::FXATLAS_XML);
        textureAtlases.emplace_back(AssetsENUM::AV02, AssetsENUM::AV02_XML);
    }
};
