/*
 * Turns a system font into a bitmap font: it measures each character on a scratch canvas, makes a
 * picture of each one, lets Atlas pack them and writes XML metrics beside the page PNG. glyphs,
 * pictures and the atlas placements share one index, so a character needs an entry in each even
 * when it has no ink. Measuring and painting must select the same face and size, or the ink would
 * not fit its picture.
 */
#include "tools/assetgen/BitmapFont.hpp"

#include <cmath>
#include <utility>

#include "tools/assetgen/Atlas.hpp"

namespace assetgen {

namespace {
constexpr int kPad = 2;

// Cairo text extents, measured from the pen position on the baseline with y pointing down, so
// bearingY is negative for ink above the baseline.
struct Glyph {
    char32_t code;
    double bearingX, bearingY, width, height, advance;
};

void selectFace(cairo_t* cr, const std::string& family, int size) {
    cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

// Encodes codes up to U+FFFF in one to three bytes; U+00E9, for instance, becomes C3 A9.
std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}
}  // namespace

BitmapFont::BitmapFont(std::string faceName, std::string family, int size, std::string pageFile)
    : faceName_(std::move(faceName)), family_(std::move(family)), size_(size), pageFile_(std::move(pageFile)) {}

std::vector<char32_t> BitmapFont::characters() {
    std::vector<char32_t> out;
    for (char32_t c = 32; c < 127; ++c) out.push_back(c);
    return out;
}

BitmapFontFiles BitmapFont::render() const {
    Canvas scratch(4, 4);
    selectFace(scratch.cr(), family_, size_);
    cairo_font_extents_t fe;
    cairo_font_extents(scratch.cr(), &fe);
    const int base = static_cast<int>(std::ceil(fe.ascent));
    // Rounded once, after the sum: ascent 18.2 and descent 4.3 give a base of 19 and a line height
    // of 23.
    const int lineHeight = static_cast<int>(std::ceil(fe.ascent + fe.descent));

    std::vector<Glyph> glyphs;
    std::vector<Picture> pictures;
    for (char32_t code : characters()) {
        const std::string s = utf8(code);
        cairo_text_extents_t te;
        cairo_text_extents(scratch.cr(), s.c_str(), &te);
        Glyph g{code, te.x_bearing, te.y_bearing, te.width, te.height, te.x_advance};
        glyphs.push_back(g);
        // x0 and y0 are the picture's top left corner relative to the pen, kPad outside the ink.
        // With bearingX 1.3 and width 8.4, x0 is 1 - 2 = -1 and w is 10 + 2 + 1 = 13.
        const int x0 = static_cast<int>(std::floor(g.bearingX)) - kPad;
        const int y0 = static_cast<int>(std::floor(g.bearingY)) - kPad;
        const int w = std::max(1, static_cast<int>(std::ceil(g.bearingX + g.width)) + kPad - x0);
        const int h = std::max(1, static_cast<int>(std::ceil(g.bearingY + g.height)) + kPad - y0);
        // Copied so that the painter captures values: it runs later, in pagePng, on a canvas that
        // has no font selected yet.
        const std::string family = family_;
        const int size = size_;
        pictures.push_back({s, g.width > 0 ? w : 1, g.height > 0 ? h : 1, [s, x0, y0, family, size](const Canvas& c) {
                                selectFace(c.cr(), family, size);
                                c.source(palette::white);
                                cairo_move_to(c.cr(), -x0, -y0);
                                cairo_show_text(c.cr(), s.c_str());
                            }});
    }
    const Atlas page(pageFile_, pictures);

    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<font>\n";
    xml += "  <info face=\"" + faceName_ + "\" size=\"" + std::to_string(size_) +
           "\" bold=\"1\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\" aa=\"1\" "
           "padding=\"0,0,0,0\" spacing=\"2,2\"/>\n";
    xml += "  <common lineHeight=\"" + std::to_string(lineHeight) + "\" base=\"" + std::to_string(base) +
           "\" scaleW=\"" + std::to_string(page.pageWidth()) + "\" scaleH=\"" + std::to_string(page.pageHeight()) +
           "\" pages=\"1\" packed=\"0\"/>\n";
    xml += "  <pages>\n    <page id=\"0\" file=\"" + pageFile_ + "\"/>\n  </pages>\n";
    xml += "  <chars count=\"" + std::to_string(glyphs.size()) + "\">\n";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        // A space has no ink: it gets zero size here, though a 1 x 1 picture holds its place in
        // the atlas, and its advance still moves the pen.
        const bool empty = g.width <= 0 || g.height <= 0;
        const int x0 = empty ? 0 : static_cast<int>(std::floor(g.bearingX)) - kPad;
        const int y0 = empty ? 0 : static_cast<int>(std::floor(g.bearingY)) - kPad;
        const Picture& p = pictures[i];
        // yoffset counts from the top of the line: base 19 and y0 -16 put the picture 3 down.
        xml += "    <char id=\"" + std::to_string(static_cast<unsigned>(g.code)) + "\" x=\"" +
               std::to_string(page.placements()[i].x) + "\" y=\"" + std::to_string(page.placements()[i].y) +
               "\" width=\"" + std::to_string(empty ? 0 : p.width) + "\" height=\"" +
               std::to_string(empty ? 0 : p.height) + "\" xoffset=\"" + std::to_string(x0) + "\" yoffset=\"" +
               std::to_string(base + y0) + "\" xadvance=\"" + std::to_string(static_cast<int>(std::lround(g.advance))) +
               "\" page=\"0\" chnl=\"15\"/>\n";
    }
    xml += "  </chars>\n  <kernings count=\"0\"/>\n</font>\n";
    return {xml, page.pagePng()};
}

}  // namespace assetgen
