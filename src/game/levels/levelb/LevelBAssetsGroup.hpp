#pragma once
#include <string>

#include "assets/AssetsENUM.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

// Every picture a chapter B part draws: the road, the frog, the flies and bees, the tongue
// and pull line, the effects and the blood-sucking fly (which fetches its own atlas). A
// "gamescreen" group, dropped by type when play is left; each entry into the chapter loads
// a new one.
class LevelBAssetsGroup : public TKAssetsGroup {
public:
    inline static const std::string NAME = "levelb";
    inline static const std::string TYPE = "gamescreen";

    LevelBAssetsGroup() : TKAssetsGroup(NAME, TYPE) {
        textures.emplace_back(AssetsENUM::L2BG);
        textureAtlases.emplace_back(AssetsENUM::FROG, AssetsENUM::FROG_XML);
        textureAtlases.emplace_back(AssetsENUM::BUGSP1, AssetsENUM::BUGSP1_XML);
        textureAtlases.emplace_back(AssetsENUM::PLAYCORE, AssetsENUM::PLAYCORE_XML);
        textureAtlases.emplace_back(AssetsENUM::FXATLAS, AssetsENUM::FXATLAS_XML);
        textureAtlases.emplace_back(AssetsENUM::AV02, AssetsENUM::AV02_XML);
    }
};
