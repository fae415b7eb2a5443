#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

// Textures and atlases of built-in assets, by name. Nothing fills them: the built-in
// pictures are made where they are shown.
struct AssetDataModel {
    std::map<std::string, std::shared_ptr<display::Texture>, std::less<>> textureCache;
    std::map<std::string, std::shared_ptr<display::TextureAtlas>, std::less<>> atlasCache;
};
