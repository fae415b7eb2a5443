#pragma once
#include <string>

#include "assets/AssetsENUM.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

// Every picture a chapter A part draws: the pond, the frog, the flies and bees, the tongue
// and pull line, the effects and the turtle. A "gamescreen" group, dropped by type when
// play is left; each entry into the chapter loads a new one.
class LevelAAssetsGroup : public TKAssetsGroup {
public:
    inline static const std::string NAME = "levela";
    inline static const std::string TYPE = "gamescreen";

    LevelAAssetsGroup() : TKAssetsGroup(NAME, TYPE) {
        textures.emplace_back(AssetsENUM::L1BG);
        textureAtlases.emplace_back(AssetsENUM::FROG, AssetsENUM::FROG_XML);
        textureAtlases.emplace_back(AssetsENUM::BUGSP1, AssetsENUM::BUGSP1_XML);
        textureAtlases.emplace_back(AssetsENUM::PLAYCORE, AssetsENUM::PLAYCORE_XML);
        textureAtlases.emplace_back(AssetsENUM::FXATLAS, AssetsENUM::FXATLAS_XML);
        textureAtlases.emplace_back(AssetsENUM::TURTLE_CHAR, AssetsENUM::TURTLE_CHAR_XML);
    }
};
