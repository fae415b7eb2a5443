// Rules the pictures keep because the game reads sizes and layouts from them.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/assets/AssetTree.hpp"

using assettest::AssetTree;
using assettest::Descriptor;
using assettest::Image;
using assettest::Rect;

namespace {

// Shared helpers for the rules below. The look-up helpers record a failure and hand back an empty
// value, so a test goes on and can report further problems.
class AtlasRules : public testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, so a build without generated
        // assets reports skips rather than failures.
        if (!AssetTree::present()) GTEST_SKIP() << "no generated asset tree at " << AssetTree::root();
    }
    static Descriptor descriptor(const std::string& xml) {
        auto d = AssetTree::parseDescriptor(AssetTree::path(xml));
        EXPECT_TRUE(d) << xml;
        return d ? *d : Descriptor{};
    }
    static Rect rect(const Descriptor& d, const std::string& name) {
        const auto r = d.find(name);
        EXPECT_TRUE(r) << name;
        return r ? *r : Rect{};
    }
    // Pixels are stored row after row, four bytes each, with alpha last. In an image 8 wide, pixel
    // (2, 1) has its alpha at (8 + 2) * 4 + 3 = 43. The pixel must lie inside the image.
    static int alphaAt(const Image& image, int x, int y) {
        return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
    }
};

// Every .xml in the tree is taken for an atlas descriptor, so an XML file of another kind would
// stop this test at the parse.
TEST_F(AtlasRules, EverySubTextureLiesInsideItsPage) {
    std::size_t atlases = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetTree::root())) {
        if (entry.path().extension() != ".xml") continue;
        const auto d = AssetTree::parseDescriptor(entry.path());
        ASSERT_TRUE(d) << entry.path();
        // The page name in a descriptor is relative to the descriptor's own folder.
        const auto page = AssetTree::decodeFile(entry.path().parent_path() / d->imagePath);
        ASSERT_TRUE(page) << d->imagePath;
        EXPECT_LE(page->width, 2048);
        EXPECT_LE(page->height, 2048);
        // A power of two shares no bit with the number below it: 1024 & 1023 is 0, while 768 & 767
        // is 512.
        EXPECT_EQ(page->width & (page->width - 1), 0) << d->imagePath << " page width is not a power of two";
        EXPECT_EQ(page->height & (page->height - 1), 0) << d->imagePath << " page height is not a power of two";
        for (const auto& [name, r] : d->subTextures) {
            EXPECT_GE(r.x, 0) << name;
            EXPECT_GE(r.y, 0) << name;
            EXPECT_LE(r.x + r.width, page->width) << name;
            EXPECT_LE(r.y + r.height, page->height) << name;
        }
        ++atlases;
    }
    // The loop would pass just as well with atlases missing, so the count is fixed; adding or
    // removing an atlas means changing it.
    EXPECT_EQ(atlases, 11u);
}

TEST_F(AtlasRules, EveryBackgroundIsTheDesignArea) {
    std::size_t backgrounds = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetTree::root())) {
        // Any .jpg in the tree counts as a background, so one of another size can't be added
        // without failing here.
        if (entry.path().extension() != ".jpg") continue;
        const auto image = AssetTree::decodeFile(entry.path());
        ASSERT_TRUE(image) << entry.path();
        EXPECT_EQ(image->width, 1136) << entry.path();
        EXPECT_EQ(image->height, 768) << entry.path();
        ++backgrounds;
    }
    EXPECT_EQ(backgrounds, 10u);
}

// The dark frog is read with the green frog's descriptor: same page, same shapes, other colours.
TEST_F(AtlasRules, DarkFrogHasTheGreenFrogsLayout) {
    const auto green = AssetTree::decodeFile(AssetTree::path("gmbgf10/chars/frogmp.atfsoli"));
    const auto dark = AssetTree::decodeFile(AssetTree::path("gmbgf10/chars/frogdark.atfsoli"));
    ASSERT_TRUE(green && dark);
    ASSERT_EQ(green->width, dark->width);
    ASSERT_EQ(green->height, dark->height);
    std::size_t differentShape = 0, differentColour = 0;
    for (std::size_t i = 0; i < green->rgba.size(); i += 4) {
        // Offset 3 is alpha, which gives the shape, and must agree exactly. Offset 1 is the green
        // channel, used as the measure of a changed colour.
        if (green->rgba[i + 3] != dark->rgba[i + 3]) ++differentShape;
        if (green->rgba[i + 1] != dark->rgba[i + 1]) ++differentColour;
    }
    EXPECT_EQ(differentShape, 0u);
    // size / 4 is the pixel count, so more than a twentieth of the page must differ. On a 1024 x
    // 1024 page that is over 52428 pixels, transparent ones included in the total.
    EXPECT_GT(differentColour, green->rgba.size() / 4 / 20);
}

// Frame 15 of the head turn faces straight up (mirror-symmetric); frames either side mirror each other.
TEST_F(AtlasRules, HeadTurnFacesUpOnFrameFifteen) {
    const Descriptor d = descriptor("gmbgf10/chars/frogmp.xml");
    const auto page = AssetTree::decodeFile(AssetTree::path("gmbgf10/chars/frogmp.atfsoli"));
    ASSERT_TRUE(page);
    const auto frames = d.clip("upside");
    // clip() sorts by name, so the index serves as the frame number: 0 to 30, with 15 in the
    // middle.
    ASSERT_EQ(frames.size(), 31u);
    // Counts the pixels of `a` whose alpha differs by more than 64 from the mirrored column of
    // `b`; in frames 10 wide, column 0 is held against column 9. The tolerance lets soft edges
    // differ a little. Passing the same frame twice tests its own symmetry.
    auto mirrorMismatch = [&](const Rect& a, const Rect& b) {
        std::size_t bad = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (std::abs(alphaAt(*page, a.x + x, a.y + y) - alphaAt(*page, b.x + b.width - 1 - x, b.y + y)) > 64) ++bad;
        return bad;
    };
    const std::size_t area = static_cast<std::size_t>(frames[15].second.width) * frames[15].second.height;
    EXPECT_LT(mirrorMismatch(frames[15].second, frames[15].second), area / 200);
    // Frames 5 and 25 both lie ten steps from the middle.
    EXPECT_LT(mirrorMismatch(frames[5].second, frames[25].second), area / 200);
    // The opposite check: the first frame must be clearly lopsided, over 5% of the area against
    // the 0.5% allowed above. Without it, a head that never turned would pass.
    EXPECT_GT(mirrorMismatch(frames[0].second, frames[0].second), area / 20);
}

TEST_F(AtlasRules, TongueAndTipLooksShareOneSize) {
    const Descriptor d = descriptor("gmbgf10/playcore.xml");
    for (const char* base : {"frogTangue", "tangueHitter"}) {
        const Rect normal = rect(d, base);
        // The suffix is added to the base name, as in "frogTangueGreen", and each variant is held
        // to the size of the plain picture.
        for (const char* suffix : {"Green", "Super"}) {
            const Rect other = rect(d, std::string(base) + suffix);
            EXPECT_EQ(other.width, normal.width) << base << suffix;
            EXPECT_EQ(other.height, normal.height) << base << suffix;
        }
    }
}

// The dragonfly's arrival and take boxes hold the prey it carries 45 units below its centre.
TEST_F(AtlasRules, DragonflyFrameHoldsTheWidestPrey) {
    const Descriptor bugs = descriptor("gmbgf10/chars/bugsp1.xml");
    // at(0) throws when the clip has no frames, which fails the test instead of reading past the
    // end.
    const Rect dragon = bugs.clip("dragonflyflying").at(0).second;
    int widest = 0;
    for (const char* prey : {"fly01_captured", "fly03dead", "fly03pdead", "av04dead", "goldflydead", "fly05dead",
                             "flyav06dead", "av06fruit1", "av06fruit2", "av06fruit3", "av06fruit4"})
        widest = std::max(widest, rect(bugs, prey).width);
    // These two prey are drawn in atlases of their own.
    widest = std::max(widest, rect(descriptor("gmbgf10/chars/av02.xml"), "fly02dead").width);
    widest = std::max(widest, rect(descriptor("gmbgf10/chars/av02b.xml"), "fly02bdead").width);
    // The frame must be at least one and a half times as wide as the widest prey, written without
    // fractions: prey 80 wide needs a frame of 120.
    EXPECT_GE(dragon.width * 2, widest * 3);
    // Half of 92 is 46, so a point 45 below the centre is still inside.
    EXPECT_GE(dragon.height, 92);
}

// The fruit fly's legs at (-19, 4) and fruit at (-24, 14) stay inside its centred flight frame,
// and the gold fly is tall enough to meet the visible area from its spawn lines.
TEST_F(AtlasRules, CarriedPartsStayInsideTheirFly) {
    const Descriptor bugs = descriptor("gmbgf10/chars/bugsp1.xml");
    const Rect fly = bugs.clip("flyav06flying").at(0).second;
    const Rect legs = rect(bugs, "backlegs");
    // Offsets count from the frame's centre, so the frame reaches from -width / 2 to width / 2.
    // With a fly 50 wide, the left edge is -25 and the legs may be up to 44 wide, as -19 + 44 =
    // 25. The top needs no check because both parts start below the centre.
    EXPECT_LE(-fly.width / 2, -19);
    EXPECT_LE(-19 + legs.width, fly.width / 2);
    EXPECT_LE(4 + legs.height, fly.height / 2);
    for (const char* fruit : {"av06fruit1", "av06fruit2", "av06fruit3", "av06fruit4"}) {
        const Rect f = rect(bugs, fruit);
        EXPECT_LE(-fly.width / 2, -24) << fruit;
        EXPECT_LE(-24 + f.width, fly.width / 2) << fruit;
        EXPECT_LE(14 + f.height, fly.height / 2) << fruit;
    }
    EXPECT_GE(bugs.clip("goldflyflying").at(0).second.height, 30);
}

}  // namespace
