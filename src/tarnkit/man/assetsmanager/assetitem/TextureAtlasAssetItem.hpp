#pragma once
#include <string>
#include <utility>

#include "tarnkit/man/assetsmanager/assetitem/AssetItem.hpp"

// An atlas: its picture (`source`, also its key) and its descriptor. The descriptor need
// not share the picture's name: the dark frog is read with the green frog's descriptor.
struct TextureAtlasAssetItem : AssetItem {
    std::string xmlSource;

    explicit TextureAtlasAssetItem(std::string textureSource = "", std::string xmlSource = "")
        : AssetItem(std::move(textureSource)), xmlSource(std::move(xmlSource)) {}
};
