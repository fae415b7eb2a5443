#pragma once
#include <string>

#include "assets/AssetsENUM.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

// Every picture a chapter E part draws: the pond at sunset, the frog, the flies and bees
// (the fruit fly and its fruits among them), both blood-sucking flies (which fetch their
// own atlases), the tongue and pull line, and the effects. The spiders' atlas comes along
// though no part of the chapter shows a spider. A "gamescreen" group, dropped by type when
// play is left; each entry into the chapter loads a new one.
class LevelEAssetsGroup : public TKAssetsGroup {
public:
    inline static const std::string NAME = "levele";
    inline static const std::string TYPE = "gamescreen";

    LevelEAssetsGroup() : TKAssetsGroup(NAME, TYPE) {
        textures.emplace_back(AssetsENUM::L5BG);
        textureAtlases.emplace_back(AssetsENUM::FROG, AssetsENUM::FROG_XML);
        textureAtlases.emplace_back(AssetsENUM::BUGSP1, AssetsENUM::BUGSP1_XML);
        textureAtlases.emplace_back(AssetsENUM::AV02B, AssetsENUM::AV02B_XML);
        textureAtlases.emplace_back(AssetsENUM::AV02, AssetsENUM::AV02_XML);
        textureAtlases.emplace_back(AssetsENUM::PLAYCORE, AssetsENUM::PLAYCORE_XML);
        textureAtlases.emplace_back(AssetsENUM::BONUS_SPIDER, AssetsENUM::BONUS_SPIDER_XML);
        textureAtlases.emplace_back(AssetsENUM::FXATLAS, AssetsENUM::FXATLAS_XML);
    }
};
