// The items built into the program: splash, loading panel and the two bitmap fonts.
#include <gtest/gtest.h>

#if __has_include("builtin/Builtin.hpp")
#include <pugixml.hpp>

#include <algorithm>
#include <set>

#include "builtin/Builtin.hpp"
#include "tests/assets/AssetTree.hpp"

using assettest::AssetTree;

namespace {

TEST(Builtin, HasEveryItemAndNothingElseAnswers) {
    const std::vector<std::string_view> expected = {
        "fonts/goalfont.fnt", "fonts/goalfont.png", "fonts/trdawncastle.fnt", "fonts/trdawncastle.png",
        "loading/loadingtext.png", "loading/shadowlightback.png", "splash.jpg"};
    // The comparison includes the order, so a new item must be added to the list at the place
    // where names() reports it.
    EXPECT_EQ(builtin::names(), expected);
    for (auto name : expected) {
        const auto bytes = builtin::find(name);
        ASSERT_TRUE(bytes) << name;
        EXPECT_FALSE(bytes->empty()) << name;
    }
    // Look-up is by exact name: leaving out the extension or passing an empty name finds nothing.
    EXPECT_FALSE(builtin::find("splash"));
    EXPECT_FALSE(builtin::find(""));
}

TEST(Builtin, PicturesDecode) {
    for (auto name : {"splash.jpg", "loading/loadingtext.png", "loading/shadowlightback.png"}) {
        // The bytes are decoded straight from memory, with no file involved.
        const auto image = AssetTree::decode(*builtin::find(name));
        ASSERT_TRUE(image) << name;
        EXPECT_GT(image->width, 0);
    }
    const auto bytes = *builtin::find("splash.jpg");
    ASSERT_GE(bytes.size(), 2u);
    // SDL_image recognises a format by its content, so a PNG named splash.jpg would pass the
    // decoding above; these two bytes prove it is a JPEG. The size check before them keeps the
    // indexing in range.
    EXPECT_EQ(bytes[0], 0xFF);  // JPEG start-of-image marker
    EXPECT_EQ(bytes[1], 0xD8);
}

// Each font: its face name, a size for the largest text (60), every printable ASCII glyph with
// its rectangle inside a page that decodes at the stated size.
TEST(Builtin, FontsHaveTheirFacesAndEveryGlyph) {
    const std::pair<const char*, const char*> fonts[] = {{"fonts/trdawncastle.fnt", "TR Dawn Castle"},
                                                         {"fonts/goalfont.fnt", "GoalFont"}};
    for (auto [file, face] : fonts) {
        // Names the font in any failure inside the loop, since both go through the same checks.
        SCOPED_TRACE(file);
        const auto xml = builtin::find(file);
        ASSERT_TRUE(xml);
        pugi::xml_document doc;
        // The size is passed along, so the built-in bytes need no terminating zero.
        ASSERT_TRUE(doc.load_buffer(xml->data(), xml->size()));
        const pugi::xml_node font = doc.child("font");
        EXPECT_STREQ(font.child("info").attribute("face").as_string(), face);
        EXPECT_GE(font.child("info").attribute("size").as_int(), 60);
        const pugi::xml_node common = font.child("common");
        EXPECT_GT(common.attribute("lineHeight").as_int(), 0);
        EXPECT_GT(common.attribute("base").as_int(), 0);
        // Only the first page is read below, so glyphs on a second page would go unchecked.
        EXPECT_EQ(common.attribute("pages").as_int(), 1);
        const std::string pageFile = font.child("pages").child("page").attribute("file").as_string();
        // The font file names its page without a folder, while built-in items are looked up by
        // their full name.
        const auto pageBytes = builtin::find("fonts/" + pageFile);
        ASSERT_TRUE(pageBytes) << pageFile;
        const auto page = AssetTree::decode(*pageBytes);
        ASSERT_TRUE(page);
        // Glyph rectangles are given in pixels of the stated page size, so a picture of another
        // size would shift every glyph.
        EXPECT_EQ(page->width, common.attribute("scaleW").as_int());
        EXPECT_EQ(page->height, common.attribute("scaleH").as_int());
        // Glyphs outside the ASCII range are allowed and get the same rectangle checks.
        std::set<int> ids;
        for (pugi::xml_node ch : font.child("chars").children("char")) {
            ids.insert(ch.attribute("id").as_int());
            EXPECT_LE(ch.attribute("x").as_int() + ch.attribute("width").as_int(), page->width);
            EXPECT_LE(ch.attribute("y").as_int() + ch.attribute("height").as_int(), page->height);
            // The space is held to this too: it may have an empty picture, but must still move the
            // pen forward.
            EXPECT_GT(ch.attribute("xadvance").as_int(), 0) << ch.attribute("id").as_int();
        }
        // From 32, the space, to 126, the tilde: 95 glyphs. 127 is a control character and is left
        // out.
        for (int c = 32; c < 127; ++c) EXPECT_TRUE(ids.count(c)) << "glyph " << c << " missing";
    }
}

}  // namespace
#endif
