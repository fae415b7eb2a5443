#pragma once
#include <string>
#include <utility>

#include "tarnkit/man/assetsmanager/assetitem/AssetItem.hpp"

// A single picture, made into one texture.
struct TextureAssetItem : AssetItem {
    explicit TextureAssetItem(std::string source) : AssetItem(std::move(source)) {}
};
