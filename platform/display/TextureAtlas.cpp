#include "platform/display/TextureAtlas.hpp"

#include <string>

#include "platform/xml/Document.hpp"
#include "platform/xml/ParseError.hpp"

namespace display {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, std::string_view descriptor, std::string_view source)
    : texture_(std::move(texture)) {
    const xml::Document document = xml::Document::parse(descriptor, source);
    const xml::Element root = document.root("TextureAtlas");
    const Texture empty(nullptr, {}, std::nullopt, "");
    const Texture& whole = texture_ ? *texture_ : empty;
    for (const xml::Element& sub : root.children("SubTexture")) {
        const std::string name = sub.text("name");
        if (name.empty()) throw xml::ParseError(std::string(source) + ": a SubTexture has no name", -1);
        const Rectangle region{sub.number("x"), sub.number("y"), sub.number("width"), sub.number("height")};
        if (region.width < 0 || region.height < 0) {
            throw xml::ParseError(std::string(source) + ": SubTexture \"" + name + "\" has a negative size", -1);
        }
        std::optional<Rectangle> frame;
        if (sub.hasAttribute("frameWidth") && sub.hasAttribute("frameHeight")) {
            frame = Rectangle{sub.number("frameX"), sub.number("frameY"), sub.number("frameWidth"),
                              sub.number("frameHeight")};
            if (frame->width < 0 || frame->height < 0) {
                throw xml::ParseError(std::string(source) + ": SubTexture \"" + name + "\" has a negative frame", -1);
            }
        }
        textures_[name] = Texture::fromTexture(whole, region, frame, whole.origin() + "#" + name);
    }
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it) {
        out.push_back(it->second);
    }
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it) {
        out.push_back(it->first);
    }
    return out;
}

}  // namespace display
