/*
 * Builds a texture atlas for tests from short size strings, by writing the atlas XML and laying
 * the pictures side by side in one row on an empty texture.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace effectstest {

// An atlas of named empty pictures of the given sizes, "name:WxH" each.
inline std::shared_ptr<display::TextureAtlas> atlasOf(const std::vector<std::string>& pictures) {
    std::string xml = "<TextureAtlas>";
    int x = 0;
    for (const std::string& picture : pictures) {
        const auto colon = picture.find(':');
        // The search starts at the colon because a name may hold an x itself, as in
        // "shockfx01:80x60".
        const auto times = picture.find('x', colon);
        const std::string w = picture.substr(colon + 1, times - colon - 1);
        const std::string h = picture.substr(times + 1);
        xml += "<SubTexture name=\"" + picture.substr(0, colon) + "\" x=\"" + std::to_string(x) + "\" y=\"0\" width=\"" +
               w + "\" height=\"" + h + "\"/>";
        // With widths 40 and 44 the pictures start at 0 and 40, and x ends at 84, the texture's
        // width.
        x += std::stoi(w);
    }
    xml += "</TextureAtlas>";
    return std::make_shared<display::TextureAtlas>(display::Texture::empty(std::max(x, 1), 512, "fx"), xml);
}

}  // namespace effectstest
