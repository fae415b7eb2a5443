#pragma once
#include <string>

#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

// The story end's pictures. The return button is loaded with the group though the screen
// shows only the picture.
class EGSAssetGroup : public TKAssetsGroup {
public:
    inline static const std::string NAME = "endgame";
    inline static const std::string BG = "ziehlenspiel/end_storygameback.jpg";
    inline static const std::string returnMenuButton = "ziehlenspiel/returnmenubutton.atfsoli";

    EGSAssetGroup() : TKAssetsGroup(NAME, "screen") {
        textures.emplace_back(BG);
        textures.emplace_back(returnMenuButton);
    }
};
