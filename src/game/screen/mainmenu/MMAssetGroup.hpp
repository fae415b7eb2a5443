#pragma once
#include <string>

#include "assets/AssetsENUM.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

// The main menu's own pictures: the menu scene, the credits and the two atlases. A
// "screen" group, removed by name when the menu is disposed.
class MMAssetGroup : public TKAssetsGroup {
public:
    inline static const std::string NAME = "mainmenu";
    inline static const std::string BG = "mnb301cf/mmbg.jpg";
    inline static const std::string CLOUDER = "mnb301cf/clouds_ref.atfsoli";
    inline static const std::string FRONTER = "mnb301cf/mmfronter.atfsoli";
    inline static const std::string CREDIT_BACK = "crdt101ac/creback.jpg";
    inline static const std::string CREDIT_SHADOW = "crdt101ac/creshadow.atfsoli";
    inline static const std::string CREDIT_TEXT = "crdt101ac/cretext.atfsoli";
    inline static const std::string ToolsAtlas = "mnb301cf/mmtools.atfsoli";
    inline static const std::string& DragonAtlas = AssetsENUM::MAINMENU_ANIMATED_DRAGON;

    MMAssetGroup() : TKAssetsGroup(NAME, "screen") {
        for (const std::string* path : {&BG, &CLOUDER, &FRONTER, &CREDIT_BACK, &CREDIT_SHADOW, &CREDIT_TEXT})
            textures.emplace_back(*path);
        textureAtlases.emplace_back(ToolsAtlas, "mnb301cf/mmtools.xml");
        textureAtlases.emplace_back(DragonAtlas, AssetsENUM::MAINMENU_ANIMATED_DRAGON_XML);
    }
};
