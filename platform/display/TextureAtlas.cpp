/*
 * Reads a descriptor into a sorted map from name to texture, then serves lookups from it. The
 * constructor does all the parsing: structural errors throw, while doubtful region numbers are
 * logged and replaced or cut. Lookups leave the map as it is and only record which names were
 * missed, so that a repeated miss stays quiet.
 */
#include "platform/display/TextureAtlas.hpp"

#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>

#include "platform/xml/Document.hpp"
#include "platform/xml/ParseError.hpp"

namespace display {

namespace {

// The attribute as a finite number, blanks around it allowed; none otherwise.
std::optional<double> finiteNumber(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    // One past the last character that is not blank, so the parsed range is half open.
    const auto last = text.find_last_not_of(" \t\r\n") + 1;
    double value = 0;
    const char* begin = text.data() + first;
    // std::from_chars accepts a minus sign but no plus.
    if (*begin == '+') ++begin;  // as XML writers may
    auto [end, error] = std::from_chars(begin, text.data() + last, value);
    // The whole text must be used, so "12px" is refused; the finite check is needed because
    // from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != text.data() + last || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Gives the shortest text that reads back as the same value, so 64.0 is written as 64.
std::string number(double value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

}  // namespace

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, std::string_view descriptor, std::string_view source,
                           Log log)
    : texture_(std::move(texture)), source_(source), log_(std::move(log)) {
    const xml::Document document = xml::Document::parse(descriptor, source);
    const xml::Element root = document.root("TextureAtlas");
    const Texture empty(nullptr, {}, std::nullopt, "");
    // Without a texture, regions are cut from one of zero size: every name still resolves, but to
    // an empty region.
    const Texture& whole = texture_ ? *texture_ : empty;
    for (const xml::Element& sub : root.children("SubTexture")) {
        const std::string name = sub.text("name");
        if (name.empty()) throw xml::ParseError(std::string(source) + ": a SubTexture has no name", -1);
        const std::string where = source_ + ": SubTexture \"" + name + "\"";
        auto regionNumber = [&](const char* attribute) {
            if (!sub.hasAttribute(attribute)) {
                // The this-> is needed: the constructor's parameter of the same name hides the
                // method and has already been moved from.
                this->log(where + " has no " + attribute + "; 0 is used");
                return 0.0;
            }
            const std::string text = sub.text(attribute);
            if (auto value = finiteNumber(text)) return *value;
            this->log(where + " has " + attribute + "=\"" + text + "\", which is no number; 0 is used");
            return 0.0;
        };
        // Braces evaluate from left to right, so the log lines come in the order x, y, width,
        // height.
        const Rectangle region{regionNumber("x"), regionNumber("y"), regionNumber("width"), regionNumber("height")};
        // Only a negative size is refused; a negative x or y goes on to be logged and cut.
        if (region.width < 0 || region.height < 0) {
            throw xml::ParseError(std::string(source) + ": SubTexture \"" + name + "\" has a negative size", -1);
        }
        std::optional<Rectangle> frame;
        // Both sizes must be present for a frame; frameX or frameY without them is ignored.
        if (sub.hasAttribute("frameWidth") && sub.hasAttribute("frameHeight")) {
            frame = Rectangle{sub.number("frameX"), sub.number("frameY"), sub.number("frameWidth"),
                              sub.number("frameHeight")};
            if (frame->width < 0 || frame->height < 0) {
                throw xml::ParseError(std::string(source) + ": SubTexture \"" + name + "\" has a negative frame", -1);
            }
        }
        const Rectangle picture = whole.region();
        // This only reports; fromTexture() does the cutting. In a picture 256 wide, x 250 with
        // width 10 ends at 260, is logged, and keeps a width of 6.
        if (texture_ && (region.x < 0 || region.y < 0 || region.right() > picture.width ||
                         region.bottom() > picture.height)) {
            this->log(where + " (" + number(region.x) + ", " + number(region.y) + ", " + number(region.width) + " x " +
                      number(region.height) + ") reaches outside the " + number(picture.width) + " x " +
                      number(picture.height) + " picture; it is cut to the picture");
        }
        // A name that occurs twice keeps the later region.
        textures_[name] = Texture::fromTexture(whole, region, frame, whole.origin() + "#" + name);
    }
}

void TextureAtlas::log(const std::string& line) const {
    if (log_) {
        log_(line);
    } else {
        std::cerr << line << '\n';
    }
}

void TextureAtlas::notFound(std::string_view name) const {
    // The insertion succeeds only the first time. Names and prefixes share the set, so a prefix
    // equal to a name already missed is not logged again.
    if (notFound_.emplace(name).second) log(std::string(name) + " not found in " + source_);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto found = textures_.find(name);
    if (found != textures_.end()) return found->second;
    notFound(name);
    return nullptr;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    // Names sharing a prefix stand together in the sorted map: for "frog" among fox, frog1, frog2
    // and fs, the walk starts at frog1 and stops at fs. An empty prefix takes them all. The order
    // is by character, so frog10 comes before frog2.
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it) {
        out.push_back(it->second);
    }
    if (out.empty()) notFound(prefix);
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    // The same walk as getTextures(), so both lists match index by index; finding nothing is not
    // logged here.
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it) {
        out.push_back(it->first);
    }
    return out;
}

}  // namespace display
