#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.hpp"

namespace display {

// Named regions of one texture, read from a TextureAtlas/SubTexture XML descriptor
// (name, x, y, width, height and the optional frameX, frameY, frameWidth, frameHeight).
// Each sub-texture's origin is the atlas texture's origin + "#" + its name.
class TextureAtlas {
public:
    // Throws xml::ParseError when the descriptor is not well-formed, its root is not
    // <TextureAtlas>, or a SubTexture has no name or a negative size.
    TextureAtlas(std::shared_ptr<Texture> texture, std::string_view descriptor,
                 std::string_view source = "atlas descriptor");

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // By exact name; null when absent.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Every sub-texture whose name begins with `prefix` (case-sensitive), in name order.
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = "") const;
    std::vector<std::string> getNames(std::string_view prefix = "") const;

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace display
