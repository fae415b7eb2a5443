/*
 * Checks the path from a picture and an XML descriptor to atlas regions, font glyphs and laid-out
 * lines, and on to text fitted into a box. pictureTexture supplies a picture of a chosen size, so
 * the expected regions can be worked out by hand. Regions that do not fit are reported through a
 * callback and still give a texture, while descriptors that cannot be read throw xml::ParseError.
 * Text fields get their font by face name, so registerTestFont has to run before one is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFont.hpp"
#include "TestTextures.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/xml/ParseError.hpp"

using namespace display;

TEST(TextureAtlas, ReadsRegionsFramesAndExactNames) {
    const char* xml = R"(<TextureAtlas imagePath="ui.png">
      <SubTexture name="pauseBtn" x="2" y="4" width="60" height="30"/>
      <SubTexture name="fly01_captured" x="70" y="0" width="20" height="18" frameX="-2" frameY="-1" frameWidth="24" frameHeight="22"/>
    </TextureAtlas>)";
    TextureAtlas atlas(pictureTexture(128, 64, "uinxf1010b/ui.atfsoli"), xml);
    auto pause = atlas.getTexture("pauseBtn");
    ASSERT_TRUE(pause);
    EXPECT_EQ(pause->region(), (Rectangle{2, 4, 60, 30}));
    EXPECT_EQ(pause->width(), 60);
    EXPECT_EQ(pause->bitmap(), atlas.texture()->bitmap());  // shares the pixels
    auto fly = atlas.getTexture("fly01_captured");
    ASSERT_TRUE(fly);
    // With a frame the texture reports the frame's 24 x 22, not the 20 x 18 region that holds its
    // pixels, so a trimmed picture keeps its untrimmed size.
    EXPECT_EQ(fly->width(), 24);
    EXPECT_EQ(fly->height(), 22);
    EXPECT_EQ(fly->origin(), "uinxf1010b/ui.atfsoli#fly01_captured");
    EXPECT_EQ(atlas.getTexture("fly01"), nullptr);
    EXPECT_EQ(atlas.getTexture("PAUSEBTN"), nullptr);
}

TEST(TextureAtlas, TexturesOutliveTheirAtlasAndRegionsStayInsideThePicture) {
    // Declared outside the block, so that the image and its texture are used after the atlas is
    // destroyed.
    std::shared_ptr<Image> image;
    {
        TextureAtlas atlas(pictureTexture(32, 32, "a"),
                           R"(<TextureAtlas><SubTexture name="big" x="20" y="-5" width="100" height="10"/></TextureAtlas>)");
        image = std::make_shared<Image>(atlas.getTexture("big"));
    }
    ASSERT_NE(image->texture()->bitmap(), nullptr);
    // x runs from 20 to 120 and is cut at 32, leaving 12; y runs from -5 to 5 and is cut at 0,
    // leaving 5.
    EXPECT_EQ(image->texture()->region(), (Rectangle{20, 0, 12, 5}));
}

// A descriptor that does not fit its picture no longer loses a button in silence: every
// region it cannot give as written is logged with the file and the picture's name, cut to
// the picture, and a name the code asks for and the atlas lacks is logged once.
TEST(TextureAtlas, BrokenRegionsAndMissingNamesAreLoggedNamingFileAndPicture) {
    const char* full = R"(<TextureAtlas>
      <SubTexture name="PlayStoryButton" x="10" y="4" width="60" height="30"/>
      <SubTexture name="quitButton" x="80" y="0" width="40" height="40"/>
    </TextureAtlas>)";
    struct Case {
        const char* what;
        int pictureWidth, pictureHeight;
        const char* xml;
        std::vector<std::string> lines;
        Rectangle story;  // the region PlayStoryButton gets
    } cases[] = {
        {"a whole descriptor", 128, 64, full, {}, {10, 4, 60, 30}},
        {"outside the picture", 128, 64,
         R"(<TextureAtlas><SubTexture name="PlayStoryButton" x="100" y="50" width="60" height="30"/></TextureAtlas>)",
         {"ui/tools.xml: SubTexture \"PlayStoryButton\" (100, 50, 60 x 30) reaches outside the 128 x 64 picture; it is "
          "cut to the picture"},
         {100, 50, 28, 14}},
        {"not a number", 128, 64,
         R"(<TextureAtlas><SubTexture name="PlayStoryButton" x="nan" y="4x" width="60" height="30"/></TextureAtlas>)",
         {"ui/tools.xml: SubTexture \"PlayStoryButton\" has x=\"nan\", which is no number; 0 is used",
          "ui/tools.xml: SubTexture \"PlayStoryButton\" has y=\"4x\", which is no number; 0 is used"},
         {0, 0, 60, 30}},
        {"a missing attribute", 128, 64,
         R"(<TextureAtlas><SubTexture name="PlayStoryButton" x="10" y="4" height="30"/></TextureAtlas>)",
         {"ui/tools.xml: SubTexture \"PlayStoryButton\" has no width; 0 is used"},
         {10, 4, 0, 30}},
        {"a 1 x 1 picture", 1, 1, full,
         {"ui/tools.xml: SubTexture \"PlayStoryButton\" (10, 4, 60 x 30) reaches outside the 1 x 1 picture; it is cut "
          "to the picture",
          "ui/tools.xml: SubTexture \"quitButton\" (80, 0, 40 x 40) reaches outside the 1 x 1 picture; it is cut to "
          "the picture"},
         {1, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines;
        // The callback holds lines by reference, so lines is declared first and outlives the
        // atlas. The log is compared before any lookup, so it comes from the constructor alone.
        TextureAtlas atlas(pictureTexture(c.pictureWidth, c.pictureHeight), c.xml, "ui/tools.xml",
                           [&](const std::string& line) { lines.push_back(line); });
        EXPECT_EQ(lines, c.lines);
        // A region cut down to nothing is still found: in the 1 x 1 picture the button at (10, 4)
        // moves to the corner (1, 1) with size 0 x 0, and the caller gets a texture, not null. In
        // the 128 x 64 picture the one at (100, 50) keeps 128 - 100 = 28 by 64 - 50 = 14.
        ASSERT_TRUE(atlas.getTexture("PlayStoryButton"));
        EXPECT_EQ(atlas.getTexture("PlayStoryButton")->region(), c.story);
    }

    std::vector<std::string> lines;
    TextureAtlas atlas(pictureTexture(128, 64), full, "ui/tools.xml", [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(atlas.getTexture("PlayArcadeButton"), nullptr);
    EXPECT_EQ(atlas.getTexture("PlayArcadeButton"), nullptr);
    EXPECT_TRUE(atlas.getTextures("dragonanima").empty());
    // getTextures matches the start of a name: "quit" finds quitButton and logs nothing, while a
    // prefix without a match gives an empty list and one line.
    EXPECT_EQ(atlas.getTextures("quit").size(), 1u);
    EXPECT_EQ(lines, (std::vector<std::string>{"PlayArcadeButton not found in ui/tools.xml",
                                               "dragonanima not found in ui/tools.xml"}));
}

TEST(TextureAtlas, MalformedDescriptorsGiveClearErrors) {
    struct Case {
        const char* xml;
        const char* fragment;
    };
    const Case cases[] = {
        {"<TextureAtlas><SubTexture name='a'", "offset"},
        {"<font/>", "not <TextureAtlas>"},
        {"<TextureAtlas><SubTexture x='1'/></TextureAtlas>", "has no name"},
        {"<TextureAtlas><SubTexture name='n' width='-4' height='2'/></TextureAtlas>", "negative size"},
    };
    for (const Case& c : cases) {
        try {
            TextureAtlas atlas(pictureTexture(8, 8), c.xml, "chars.xml");
            ADD_FAILURE() << "accepted " << c.xml;
        } catch (const xml::ParseError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
            // rfind from position 0 can match at the very start only, so this demands that the
            // message begins with the file name.
            EXPECT_EQ(message.rfind("chars.xml", 0), 0u) << message;
        }
    }
}

TEST(BitmapFont, ReadsFaceMetricsGlyphsAndKerning) {
    BitmapFont font(pictureTexture(128, 32, "fonts/test.png"), testFontXml());
    EXPECT_EQ(font.name(), "Test Face");
    EXPECT_EQ(font.size(), 10);
    EXPECT_EQ(font.lineHeight(), 12);
    EXPECT_EQ(font.baseline(), 9);
    const BitmapChar* two = font.getChar('2');
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->texture->region(), (Rectangle{16, 0, 6, 10}));
    EXPECT_EQ(two->kerningAfter('1'), -2);
    // A space has an entry but no picture, unlike an unknown character, which has no entry at all;
    // code that draws has to check both pointers.
    EXPECT_EQ(font.getChar(' ')->texture, nullptr);
    EXPECT_EQ(font.getChar('A'), nullptr);

    std::vector<BitmapFont::PlacedChar> line;
    // "1" at 0, "2" kerned to 6, unknown "A" skipped, " " advances 5, "-" at 19.
    EXPECT_DOUBLE_EQ(font.layoutLine("12A -", line), 8 + 6 + 5 + 4);
    // The pen goes from 0 to 8 - 2 = 6 by kerning, to 14 after the "2", 19 after the space and 23
    // after the "-", which is the returned width. The space takes an entry in line and the unknown
    // "A" does not, so "-" is at index 3. A placed x is the pen plus the glyph's own offset, 6 + 1
    // for the "2".
    ASSERT_EQ(line.size(), 4u);
    EXPECT_DOUBLE_EQ(line[1].x, 6 + 1);
    EXPECT_DOUBLE_EQ(line[1].y, 2);
    EXPECT_DOUBLE_EQ(line[3].x, 19);
}

TEST(BitmapFont, RejectsWhatIsNotAFont) {
    EXPECT_THROW(BitmapFont(pictureTexture(8, 8), "<TextureAtlas/>"), xml::ParseError);
    EXPECT_THROW(BitmapFont(pictureTexture(8, 8), "<font><info"), xml::ParseError);
    // A font with no size still lays out (size falls back to the line height).
    BitmapFont bare(nullptr, "<font><common lineHeight='20'/><chars><char id='65' width='3' height='3' xadvance='4'/></chars></font>");
    EXPECT_EQ(bare.size(), 20);
    std::vector<BitmapFont::PlacedChar> line;
    EXPECT_EQ(bare.layoutLine("AA", line), 8);
}

TEST(TextField, FitsTextThatIsTooWideByScalingItDownOnOneLine) {
    registerTestFont();
    struct Case {
        double boxWidth;
        const char* text;
        double fontSize;
        double expectedWidth;
    };
    const Case cases[] = {
        {100, "123", 20, 44},    // (8 + 6 + 8) × 2 fits
        {100, "123456", 60, 100},  // 46 × 6 = 276: shrunk to the box
        {40, "10x", 40, 40},     // the unknown "x" is skipped, the rest shrinks
    };
    for (const Case& c : cases) {
        // The box is 20 high, yet the second line, shrunk to a scale of 100 / 46, is still about
        // 26 high with its line height of 12: the width alone decides the scale.
        TextField field(c.boxWidth, 20, c.text, kTestFace, c.fontSize, 0xFCAF17);
        EXPECT_NEAR(field.textBounds().width, c.expectedWidth, 1e-9) << c.text;
        EXPECT_LE(field.textBounds().right(), c.boxWidth + 1e-9) << c.text;
    }
}

TEST(TextField, AlignsTheLineInItsBoxAndKeepsTheBoxAsBounds) {
    registerTestFont();
    TextField field(200, 50, "11", kTestFace, 10);
    struct Case {
        HAlign h;
        VAlign v;
        double x, y;
    };
    // At size 10 the line "11" is 16 wide and 12 high, which gives (200 - 16) / 2 = 92 and (50 -
    // 12) / 2 = 19 for the middle, and 184 and 38 for the far corner.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},
        {HAlign::Center, VAlign::Center, 92, 19},
        {HAlign::Right, VAlign::Bottom, 184, 38},
    };
    // One field serves all cases, so the text bounds have to follow each setter; a layout kept
    // from the case before would fail.
    for (const Case& c : cases) {
        field.setHAlign(c.h);
        field.setVAlign(c.v);
        EXPECT_DOUBLE_EQ(field.textBounds().x, c.x);
        EXPECT_DOUBLE_EQ(field.textBounds().y, c.y);
    }
    EXPECT_EQ(field.getBounds(&field), (Rectangle{0, 0, 200, 50}));
    field.setText("");
    EXPECT_EQ(field.textBounds(), Rectangle{});
    TextField noFont(50, 10, "123", "No Such Face", 10);
    // A face that was not registered gives an empty text box rather than an error.
    EXPECT_EQ(noFont.textBounds(), Rectangle{});
}
