#pragma once
#include <string>

#include "assets/AssetsENUM.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

// Every picture a chapter C part draws: the pond of captivity, the frog, the flies and
// bees, the tongue and pull line, the effects, the hanging spiders with their ropes and
// the blood-sucking fly (which fetches its own atlas). A "gamescreen" group, dropped by
// type when play is left; each entry into the chapter loads a new one.
class LevelCAssetsGroup : public TKAssetsGroup {
public:
    inline static const std::string NAME = "levelc";
    inline static const std::string TYPE = "gamescreen";

    LevelCAssetsGroup() : TKAssetsGroup(NAME, TYPE) {
        textures.emplace_back(AssetsENUM::L3BG);
        textureAtlases.emplace_back(AssetsENUM::FROG, AssetsENUM::FROG_XML);
        textureAtlases.emplace_back(AssetsENUM::BUGSP1, AssetsENUM::BUGSP1_XML);
        textureAtlases.emplace_back(AssetsENUM::PLAYCORE, AssetsENUM::PLAYCORE_XML);
        textureAtlases.emplace_back(AssetsENUM::FXATLAS, AssetsENUM::FXATLAS_XML);
        textureAtlases.emplace_back(AssetsENUM::BONUS_SPIDER, AssetsENUM::BONUS_SPIDER_XML);
        textureAtlases.emplace_back(AssetsENUM::AV02, AssetsENUM::AV02_XML);
    }
};
