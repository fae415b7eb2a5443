/*
 * Builds a small bitmap font in memory, so that text tests need no font files. The XML describes
 * the glyphs, a blank texture stands behind them, and registering the pair with TextField lets a
 * field ask for it by kTestFace. Call registerTestFont before creating such a field.
 */
#pragma once
#include <memory>
#include <string>

#include "TestTextures.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/TextField.hpp"

// Has to stay equal to the face attribute in the XML below.
inline const std::string kTestFace = "Test Face";

// A font of native size 10: digits 0-9 (ids 48-57) each 6 wide, advance 8; "-" advance 4;
// a space (no pixels) advance 5; the pair "1" then "2" is kerned by -2.
inline std::string testFontXml() {
    std::string xml = R"(<?xml version="1.0"?><font><info face="Test Face" size="10"/>)"
                      R"(<common lineHeight="12" base="9" scaleW="128" scaleH="32" pages="1"/>)"
                      R"(<pages><page id="0" file="test.png"/></pages><chars count="12">)";
    // Digit d has id 48 + d and starts at x = 8 * d, so "3" is id 51 at x = 24.
    for (int d = 0; d < 10; ++d) {
        xml += "<char id=\"" + std::to_string(48 + d) + "\" x=\"" + std::to_string(d * 8) +
               "\" y=\"0\" width=\"6\" height=\"10\" xoffset=\"1\" yoffset=\"2\" xadvance=\"8\" page=\"0\" chnl=\"15\"/>";
    }
    xml += R"(<char id="45" x="80" y="0" width="4" height="2" xoffset="0" yoffset="5" xadvance="4"/>)"
           R"(<char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="5"/>)"
           R"(</chars><kernings count="1"><kerning first="49" second="50" amount="-2"/></kernings></font>)";
    return xml;
}

inline std::shared_ptr<display::BitmapFont> registerTestFont() {
    auto font = std::make_shared<display::BitmapFont>(pictureTexture(128, 32, "font.png"), testFontXml());
    display::TextField::registerBitmapFont(font);
    return font;
}
