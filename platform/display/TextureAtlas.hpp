#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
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
    // Where the atlas tells, in a line naming the descriptor and the region, what it
    // cannot give as written or as asked; standard error when none is given.
    using Log = std::function<void(const std::string&)>;

    // Throws xml::ParseError when the descriptor is not well-formed, its root is not
    // <TextureAtlas>, or a SubTexture has no name or a negative size. A region number that
    // is missing or not a finite number reads as 0, and a region that reaches outside the
    // picture is cut to it; each is logged.
    TextureAtlas(std::shared_ptr<Texture> texture, std::string_view descriptor,
                 std::string_view source = "atlas descriptor", Log log = {});

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // By exact name; null when absent, which is logged once for each name.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Every sub-texture whose name begins with `prefix` (case-sensitive), in name order;
    // none for a prefix is logged once, as a missing name is.
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = "") const;
    std::vector<std::string> getNames(std::string_view prefix = "") const;

private:
    void log(const std::string& line) const;
    void notFound(std::string_view name) const;

    std::shared_ptr<Texture> texture_;
    std::string source_;
    Log log_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    mutable std::set<std::string, std::less<>> notFound_;
};

}  // namespace display
