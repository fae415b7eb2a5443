/*
 * Turns a string into scaled glyph boxes and paints them. The setters that affect the layout only
 * mark it stale; layout() does the work when textBounds() or render() next needs it. Fonts are
 * looked up by name in one map shared by all fields, so a field may be created before its font is
 * registered.
 */
#include "platform/display/TextField.hpp"

#include <unordered_map>

#include "platform/display/PaintRect.hpp"

namespace display {

namespace {

std::unordered_map<std::string, std::shared_ptr<BitmapFont>>& registeredFonts() {
    // Created on first use, so it is ready however early a font is registered.
    static std::unordered_map<std::string, std::shared_ptr<BitmapFont>> fonts;  // main thread only
    return fonts;
}

}  // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color, bool bold)
    : boxWidth_(width),
      boxHeight_(height),
      text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      color_(color),
      bold_(bold) {}

void TextField::setText(std::string text) {
    // Setting the same text again costs no new layout.
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void TextField::setFontName(std::string name) {
    fontName_ = std::move(name);
    invalidate();
}

void TextField::setFontSize(double size) {
    fontSize_ = size;
    invalidate();
}

void TextField::setHAlign(HAlign align) {
    hAlign_ = align;
    invalidate();
}

void TextField::setVAlign(VAlign align) {
    vAlign_ = align;
    invalidate();
}

void TextField::registerBitmapFont(std::shared_ptr<BitmapFont> font, std::string name) {
    if (!font) return;
    // The name has to be read before the font is moved into the map. A font already under that
    // name is replaced.
    if (name.empty()) name = font->name();
    registeredFonts()[name] = std::move(font);
}

void TextField::unregisterBitmapFont(const std::string& name) {
    registeredFonts().erase(name);
}

std::shared_ptr<BitmapFont> TextField::getBitmapFont(const std::string& name) {
    auto& fonts = registeredFonts();
    auto found = fonts.find(name);
    return found == fonts.end() ? nullptr : found->second;
}

Rectangle TextField::textBounds() const {
    layout();
    return textBounds_;
}

void TextField::layout() const {
    std::shared_ptr<BitmapFont> font = getBitmapFont(fontName_);
    // Comparing the font as well as the flag catches one registered, replaced or removed under
    // this name since the last layout, without the fields being told.
    if (layoutValid_ && font == layoutFont_) return;
    layoutValid_ = true;
    // Held along with glyphs_, which keeps only raw pointers to textures reached through this
    // font.
    layoutFont_ = font;
    glyphs_.clear();
    textBounds_ = {};
    // The empty result counts as valid; a font registered later differs from the null one kept
    // here and starts a new layout.
    if (!font || text_.empty()) return;

    const double lineWidth = font->layoutLine(text_, placed_);
    double scale = fontSize_ / font->size();
    // Too wide for the box: shrink to fit on the one line rather than cut the text.
    if (lineWidth * scale > boxWidth_ && lineWidth > 0) scale = boxWidth_ / lineWidth;
    const double width = lineWidth * scale;
    const double height = font->lineHeight() * scale;
    const double left = hAlign_ == HAlign::Left ? 0.0 : hAlign_ == HAlign::Center ? (boxWidth_ - width) / 2 : boxWidth_ - width;
    const double top = vAlign_ == VAlign::Top ? 0.0 : vAlign_ == VAlign::Center ? (boxHeight_ - height) / 2 : boxHeight_ - height;
    for (const BitmapFont::PlacedChar& placed : placed_) {
        const Texture* texture = placed.glyph->texture.get();
        if (!texture) continue;
        glyphs_.push_back({texture, {left + placed.x * scale, top + placed.y * scale, texture->width() * scale,
                                     texture->height() * scale}});
    }
    textBounds_ = {left, top, width, height};
}

void TextField::render(Painter& painter, const RenderState& state) const {
    layout();
    // The colour is applied here and not in layout(), which is why setColor() need not invalidate.
    for (const Glyph& glyph : glyphs_) paintRect(painter, state, blendMode(), glyph.box, glyph.texture, color_);
}

}  // namespace display
