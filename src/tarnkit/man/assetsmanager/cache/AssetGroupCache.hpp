#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

// One loaded group: its textures by item source, its atlases by picture path.
struct AssetGroupCache {
    std::string name;
    std::string type;
    std::map<std::string, std::shared_ptr<display::Texture>, std::less<>> textureCache;
    std::map<std::string, std::shared_ptr<display::TextureAtlas>, std::less<>> textureAtlasCache;

    AssetGroupCache(std::string name, std::string type) : name(std::move(name)), type(std::move(type)) {}
};
