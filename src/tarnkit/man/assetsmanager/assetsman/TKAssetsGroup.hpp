#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tarnkit/man/assetsmanager/assetitem/TextureAssetItem.hpp"
#include "tarnkit/man/assetsmanager/assetitem/TextureAtlasAssetItem.hpp"

// A request for a set of pictures: a name (the key of the loaded group), a type ("ui",
// "screen" or "gamescreen", a policy of the callers) and two lists that subclasses fill in
// their constructors. Loading empties the lists, so an object serves one load.
class TKAssetsGroup {
public:
    TKAssetsGroup(std::string name, std::string type) : name(std::move(name)), type(std::move(type)) {}
    virtual ~TKAssetsGroup() = default;

    std::string name;
    std::string type;
    std::vector<TextureAssetItem> textures;
    std::vector<TextureAtlasAssetItem> textureAtlases;
};
