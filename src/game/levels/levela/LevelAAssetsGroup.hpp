#pragma once
#include <string>

#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

// Every picture a chapter A part draws: the pond, the frog, the flies and bees, the tongue
// and pull line, the effects and the turtle. A "gamescreen" group, dropped by type when
// play is left; each entry into the chapter loads a new one.
class LevelAAssetsGroup : public TKAssetsGroup {
public:
    inline static const std::string NAME = "levela";
    inline static const std::string TYPE = "gamescreen";

    inline static const std::string BACKGROUND = "gmbgf10/backs/level1bg.jpg";
    inline static const std::string FROG = "gmbgf10/chars/frogmp.atfsoli";
    inline static const std::string BUGS = "gmbgf10/chars/bugsp1.atfsoli";
    inline static const std::string PLAY_CORE = "gmbgf10/playcore.atfsoli";
    inline static const std::string FX = "fxfbc102/fxpack.atfsoli";
    inline static const std::string TURTLE = "gmbgf10/chars/turtleloop.atfsoli";

    LevelAAssetsGroup() : TKAssetsGroup(NAME, TYPE) {
        textures.emplace_back(BACKGROUND);
        textureAtlases.emplace_back(FROG, "gmbgf10/chars/frogmp.xml");
        textureAtlases.emplace_back(BUGS, "gmbgf10/chars/bugsp1.xml");
        textureAtlases.emplace_back(PLAY_CORE, "gmbgf10/playcore.xml");
        textureAtlases.emplace_back(FX, "fxfbc102/fxpack.xml");
        textureAtlases.emplace_back(TURTLE, "gmbgf10/chars/turtleloop.xml");
    }
};
