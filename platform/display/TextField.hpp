#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapFont.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/TextAlign.hpp"

namespace display {

// A fixed box showing one line of text in a registered bitmap font. A text wider than
// the box is scaled down to fit on one line, so nothing is ever cut. Its bounds and
// hit area are the box. `bold` is kept but does not change a bitmap font.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text, std::string fontName = "",
              double fontSize = 12, std::uint32_t color = 0x000000, bool bold = false);

    std::string_view className() const override { return "TextField"; }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign align);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign align);

    // The box of the laid-out glyphs in local space (a zero box when nothing shows).
    Rectangle textBounds() const;

    // Fonts by face name (the descriptor's face when `name` is empty), shared by all
    // text fields of the program.
    static void registerBitmapFont(std::shared_ptr<BitmapFont> font, std::string name = "");
    static void unregisterBitmapFont(const std::string& name);
    static std::shared_ptr<BitmapFont> getBitmapFont(const std::string& name);

    void render(Painter& painter, const RenderState& state) const override;

protected:
    Rectangle localBox() const override { return {0, 0, boxWidth_, boxHeight_}; }

private:
    struct Glyph {
        const Texture* texture;
        Rectangle box;  // local space
    };
    void invalidate() { layoutValid_ = false; }
    void layout() const;

    double boxWidth_;
    double boxHeight_;
    std::string text_;
    std::string fontName_;
    double fontSize_;
    std::uint32_t color_;
    bool bold_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;

    // Laid out on demand, kept until something changes (no work per frame).
    mutable bool layoutValid_ = false;
    mutable std::shared_ptr<BitmapFont> layoutFont_;
    mutable std::vector<Glyph> glyphs_;
    mutable std::vector<BitmapFont::PlacedChar> placed_;
    mutable Rectangle textBounds_;
};

}  // namespace display
