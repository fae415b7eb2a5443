/*
 * Reads a font descriptor into a table of glyphs and lays out single lines of text with it. The
 * constructor fills the table, glyphs first and kernings second, and nothing changes it
 * afterwards. Layout decodes UTF-8 one code point at a time, looks each up and moves a pen along
 * the line.
 */
#include "platform/display/BitmapFont.hpp"

#include <cmath>
#include <string>

#include "platform/xml/Document.hpp"
#include "platform/xml/ParseError.hpp"

namespace display {

namespace {

// Next code point of a UTF-8 text; malformed bytes come out one at a time as U+FFFD.
int nextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
    // invalid lead.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + std::size_t(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload bits. For C3 A9 the length is 2, the mask 0x1F and the
    // lead gives 3; the next byte adds 0x29, making 0xE9.
    int code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + std::size_t(k));
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is read again as a
            // possible lead.
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += std::size_t(length);
    return code;
}

}  // namespace

BitmapFont::BitmapFont(std::shared_ptr<Texture> texture, std::string_view descriptor, std::string_view source)
    : texture_(std::move(texture)) {
    const xml::Document document = xml::Document::parse(descriptor, source);
    const xml::Element root = document.root("font");
    const xml::Element info = root.child("info");
    const xml::Element common = root.child("common");
    name_ = info.text("face");
    // BMFont writes a negative size when it matched the glyphs' cell height.
    size_ = std::fabs(info.number("size"));
    lineHeight_ = common.number("lineHeight");
    baseline_ = common.number("base");
    // Keeps the size above zero, so callers can divide by it to get a scale.
    if (size_ <= 0) size_ = lineHeight_ > 0 ? lineHeight_ : 1;

    const Texture empty(nullptr, {}, std::nullopt, "");
    const Texture& whole = texture_ ? *texture_ : empty;
    for (const xml::Element& c : root.child("chars").children("char")) {
        BitmapChar glyph;
        glyph.id = c.integer("id");
        glyph.xOffset = c.number("xoffset");
        glyph.yOffset = c.number("yoffset");
        glyph.xAdvance = c.number("xadvance");
        const Rectangle region{c.number("x"), c.number("y"), c.number("width"), c.number("height")};
        if (region.width > 0 && region.height > 0) {
            glyph.texture = Texture::fromTexture(whole, region, std::nullopt,
                                                 whole.origin() + "#" + std::to_string(glyph.id));
        }
        chars_[glyph.id] = std::move(glyph);
    }
    for (const xml::Element& k : root.child("kernings").children("kerning")) {
        // Each kerning is stored with the second glyph under the first one's id, so all glyphs
        // must be in the table already. Pairs whose second glyph is absent are dropped.
        auto found = chars_.find(k.integer("second"));
        if (found != chars_.end()) found->second.kernings[k.integer("first")] = k.number("amount");
    }
}

const BitmapChar* BitmapFont::getChar(int id) const {
    auto found = chars_.find(id);
    return found == chars_.end() ? nullptr : &found->second;
}

double BitmapFont::layoutLine(std::string_view text, std::vector<PlacedChar>& out) const {
    out.clear();
    double x = 0;
    int previous = -1;
    for (std::size_t i = 0; i < text.size();) {
        const int code = nextCodePoint(text, i);
        const BitmapChar* glyph = getChar(code);
        // A skipped character leaves `previous` alone, so the glyphs on either side of it are
        // kerned as neighbours.
        if (!glyph) continue;
        // Kerning moves the pen itself, while xOffset shifts only this glyph. With an advance of
        // 10, kerning of -1 and offset of 2, the second glyph lands at 11 and the pen stands at 9
        // before its advance.
        if (previous >= 0) x += glyph->kerningAfter(previous);
        out.push_back({glyph, x + glyph->xOffset, glyph->yOffset});
        x += glyph->xAdvance;
        previous = code;
    }
    return x;
}

}  // namespace display
