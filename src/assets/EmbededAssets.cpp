/*
 * Gives access to the data compiled into the program: fonts, loading pictures, the splash picture
 * and the story map. The picture and font accessors go through item(), which looks a path up in
 * the generated table, and the font descriptors pass on through text() to be seen as characters.
 * The map is a literal in this source, so it is there even in a build without the generated table.
 * Nothing is copied; callers get views.
 */
#include "assets/EmbededAssets.hpp"

// A build without the asset generator (the fuzz targets) has no built-in pictures.
#if __has_include("builtin/Builtin.hpp")
#include "builtin/Builtin.hpp"
// Set only when the generated header was found, so that item() names builtin::find only where it
// is declared.
#define QB_HAS_BUILTIN 1
#endif

namespace {
// The one lookup behind the picture and font accessors. The parameter is marked as possibly unused
// because the build without the table never reads it.
EmbededAssets::Bytes item([[maybe_unused]] std::string_view name) {
#ifdef QB_HAS_BUILTIN
    // An unknown path is not reported here: it turns into an empty span, so a caller has to test
    // empty() before using the bytes. The path must match the table's name for the item.
    return builtin::find(name).value_or(EmbededAssets::Bytes{});
#else
    return {};
#endif
}
// Shows an item's bytes as text without copying them. The length comes from the span, so do not
// count on a terminating zero after the last character. A missing item gives a view of length 0.
std::string_view text(std::string_view name) {
    const EmbededAssets::Bytes bytes = item(name);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
}  // namespace

// A font is a picture and a .fnt descriptor that share a base name; replace the two together,
// since the descriptor belongs to its picture.
EmbededAssets::Bytes EmbededAssets::FontTexture() { return item("fonts/trdawncastle.png"); }
std::string_view EmbededAssets::FontXML() { return text("fonts/trdawncastle.fnt"); }
EmbededAssets::Bytes EmbededAssets::GoalFontTexture() { return item("fonts/goalfont.png"); }
std::string_view EmbededAssets::GoalFontXML() { return text("fonts/goalfont.fnt"); }
EmbededAssets::Bytes EmbededAssets::ShadowLightBack() { return item("loading/shadowlightback.png"); }
EmbededAssets::Bytes EmbededAssets::LoadingText() { return item("loading/loadingtext.png"); }
EmbededAssets::Bytes EmbededAssets::SplashScreen() { return item("splash.jpg"); }

// The story map: six chapters with their parts, map positions and goal scores.
std::string_view EmbededAssets::GameMapDataXML() {
    // The view and the literal behind it have static storage, so the result stays valid for the
    // whole run. The raw string lets the XML keep its quotes unescaped and ends only at the
    // closing delimiter. There are 54 parts: 7 in levelA, 9 each in levelB, levelC and levelE, and
    // 10 each in levelD and levelF. A part's name repeats its level's letter and its place in the
    // list, as in partD10, so a part inserted in the middle means renaming those after it.
    static constexpr std::string_view text = R"XML(
<?xml version="1.0" encoding="utf-8"?>
<gameLevels>
  <level name="levelA" title="tadpole" lockPosX="0" lockPosY="0">
    <parts>
      <part name="partA1" title="A1" x="29" y="241" goal="500"/>
      <part name="partA2" title="A2" x="133" y="323" goal="500"/>
      <part name="partA3" title="A3" x="244" y="354" goal="500"/>
      <part name="partA4" title="A4" x="367" y="359" goal="500"/>
      <part name="partA5" title="A5" x="490" y="359" goal="550"/>
      <part name="partA6" title="A6" x="619" y="354" goal="550"/>
      <part name="partA7" title="A7" x="737" y="327" goal="550"/>
    </parts>
  </level>
  <level name="levelB" title="on the road" lockPosX="40" lockPosY="180">
    <parts>
      <part name="partB1" title="B1" x="17" y="92" goal="600"/>
      <part name="partB2" title="B2" x="40" y="205" goal="600"/>
      <part name="partB3" title="B3" x="150" y="232" goal="600"/>
      <part name="partB4" title="B4" x="270" y="235" goal="600"/>
      <part name="partB5" title="B5" x="378" y="232" goal="600"/>
      <part name="partB6" title="B6" x="491" y="226" goal="600"/>
      <part name="partB7" title="B7" x="604" y="220" goal="600"/>
      <part name="partB8" title="B8" x="715" y="235" goal="600"/>
      <part name="partB9" title="B9" x="825" y="223" goal="150"/>
    </parts>
  </level>
  <level name="levelC" title="captivity" lockPosX="40" lockPosY="220">
    <parts>
      <part name="partC1" title="C1" x="17" y="192" goal="700"/>
      <part name="partC2" title="C2" x="40" y="305" goal="700"/>
      <part name="partC3" title="C3" x="150" y="332" goal="700"/>
      <part name="partC4" title="C4" x="270" y="335" goal="700"/>
      <part name="partC5" title="C5" x="378" y="332" goal="700"/>
      <part name="partC6" title="C6" x="491" y="326" goal="700"/>
      <part name="partC7" title="C7" x="604" y="320" goal="700"/>
      <part name="partC8" title="C8" x="715" y="335" goal="700"/>
      <part name="partC9" title="C9" x="825" y="323" goal="700"/>
    </parts>
  </level>
  <level name="levelD" title="escape" lockPosX="38" lockPosY="175">
    <parts>
      <part name="partD1" title="D1" x="17" y="122" goal="700"/>
      <part name="partD2" title="D2" x="40" y="235" goal="700"/>
      <part name="partD3" title="D3" x="150" y="262" goal="750"/>
      <part name="partD4" title="D4" x="270" y="265" goal="750"/>
      <part name="partD5" title="D5" x="378" y="262" goal="750"/>
      <part name="partD6" title="D6" x="491" y="256" goal="750"/>
      <part name="partD7" title="D7" x="604" y="250" goal="750"/>
      <part name="partD8" title="D8" x="715" y="235" goal="750"/>
      <part name="partD9" title="D9" x="825" y="243" goal="750"/>
      <part name="partD10" title="D10" x="850" y="137" goal="700"/>
    </parts>
  </level>
  <level name="levelE" title="ordeal" lockPosX="38" lockPosY="200">
    <parts>
      <part name="partE1" title="E1" x="17" y="112" goal="700"/>
      <part name="partE2" title="E2" x="40" y="225" goal="700"/>
      <part name="partE3" title="E3" x="150" y="252" goal="700"/>
      <part name="partE4" title="E4" x="270" y="285" goal="700"/>
      <part name="partE5" title="E5" x="378" y="295" goal="700"/>
      <part name="partE6" title="E6" x="491" y="276" goal="700"/>
      <part name="partE7" title="E7" x="604" y="240" goal="700"/>
      <part name="partE8" title="E8" x="715" y="255" goal="700"/>
      <part name="partE9" title="E9" x="825" y="243" goal="700"/>
    </parts>
  </level>
  <level name="levelF" title="the dirty" lockPosX="38" lockPosY="130">
    <parts>
      <part name="partF1" title="F1" x="17" y="92" goal="750"/>
      <part name="partF2" title="F2" x="40" y="205" goal="750"/>
      <part name="partF3" title="F3" x="150" y="232" goal="750"/>
      <part name="partF4" title="F4" x="270" y="235" goal="750"/>
      <part name="partF5" title="F5" x="378" y="232" goal="700"/>
      <part name="partF6" title="F6" x="491" y="226" goal="700"/>
      <part name="partF7" title="F7" x="604" y="220" goal="700"/>
      <part name="partF8" title="F8" x="715" y="235" goal="700"/>
      <part name="partF9" title="F9" x="825" y="223" goal="700"/>
      <part name="partF10" title="F10" x="850" y="107" goal="700"/>
    </parts>
  </level>
</gameLevels>
)XML";
    // The literal opens with a line break at index 0, so the '<' of the declaration is at index 1.
    // An XML declaration is only allowed at the very start of a document, and a strict parser
    // would refuse the line break before it. On a string_view, substr moves the start and copies
    // nothing.
    return text.substr(1);  // from the XML declaration on
}
