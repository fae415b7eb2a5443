// Every file and name of the inventory is in the generated tree, in a form the game can read.
#include <gtest/gtest.h>

#include <mpg123.h>

#include <cctype>
#include <set>

#include "tests/assets/AssetTree.hpp"

using assettest::AssetTree;

namespace {

// True when the file opens as MPEG audio and yields a first frame of samples.
bool decodesAsMp3(const std::filesystem::path& file) {
    // Each later step runs only while ok still holds, and no step returns early once the handle
    // exists, so close and delete are reached on success and failure alike.
    int err = 0;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (h == nullptr) return false;
    bool ok = mpg123_open(h, file.c_str()) == MPG123_OK;
    long rate = 0;
    int channels = 0, encoding = 0;
    ok = ok && mpg123_getformat(h, &rate, &channels, &encoding) == MPG123_OK && rate > 0 && channels > 0;
    unsigned char buffer[8192];
    std::size_t done = 0;
    // A short file can report MPG123_DONE together with its last bytes, so only MPG123_ERR counts
    // as failure and done > 0 is the proof that samples came out.
    ok = ok && mpg123_read(h, buffer, sizeof buffer, &done) != MPG123_ERR && done > 0;
    mpg123_close(h);
    mpg123_delete(h);
    return ok;
}

class Inventory : public testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, so a checkout without the tree
        // reports skipped tests instead of failures.
        if (!AssetTree::present()) GTEST_SKIP() << "no generated asset tree at " << AssetTree::root();
    }
    static std::vector<assettest::InventoryRow> rowsOf(const std::string& kind) {
        std::vector<assettest::InventoryRow> out;
        // Rows keep the inventory's order. A kind with no rows gives an empty list, and a loop
        // over it then passes without checking anything.
        for (auto& r : AssetTree::inventory())
            if (r.kind == kind) out.push_back(r);
        return out;
    }
};

TEST_F(Inventory, EveryTextureAndAtlasPictureDecodes) {
    std::size_t checked = 0;
    for (const char* kind : {"texture", "atlas"})
        for (const auto& row : rowsOf(kind)) {
            const auto image = AssetTree::decodeFile(AssetTree::path(row.file));
            ASSERT_TRUE(image) << row.file << " is missing or does not decode";
            EXPECT_GT(image->width, 0) << row.file;
            ++checked;
        }
    // This lower bound catches an inventory that came back empty or cut short. It counts rows, so
    // a file listed twice counts twice.
    EXPECT_GE(checked, 36u);
}

TEST_F(Inventory, EveryAtlasHasADescriptorNamingItsPicture) {
    for (const auto& row : rowsOf("atlas")) {
        const std::string xml = AssetTree::descriptorFor(row.file);
        const auto d = AssetTree::parseDescriptor(AssetTree::path(xml));
        ASSERT_TRUE(d) << xml << " is missing or is not a TextureAtlas";
        EXPECT_FALSE(d->subTextures.empty()) << xml;
        // The descriptor holds the bare file name, without folders: for a row file
        // gmbgf10/playcore.atfsoli it must say playcore.atfsoli. Paths containing frogdark are
        // exempt from this comparison only.
        if (row.file.find("frogdark") == std::string::npos) {
            EXPECT_EQ(d->imagePath, std::filesystem::path(row.file).filename().string()) << xml;
        }
    }
}

TEST_F(Inventory, EveryNamedPictureIsInItsAtlas) {
    for (const auto& row : rowsOf("subtexture")) {
        const auto d = AssetTree::parseDescriptor(AssetTree::path(AssetTree::descriptorFor(row.file)));
        ASSERT_TRUE(d) << row.file;
        const auto rect = d->find(row.name);
        ASSERT_TRUE(rect) << row.name << " is not in " << row.file;
        EXPECT_GT(rect->width, 0) << row.name;
        EXPECT_GT(rect->height, 0) << row.name;
    }
}

// A clip is every picture whose name starts with its prefix, sorted by name: the frames must be
// the prefix and a zero-padded frame number, numbered from 0 without gaps, all of one size.
TEST_F(Inventory, EveryClipHasItsFramesInOrderWithOneSize) {
    for (const auto& row : rowsOf("clip")) {
        const auto d = AssetTree::parseDescriptor(AssetTree::path(AssetTree::descriptorFor(row.file)));
        ASSERT_TRUE(d) << row.file;
        const auto frames = d->clip(row.name);
        ASSERT_GE(frames.size(), 2u) << row.name << " in " << row.file;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // What follows the prefix must be digits alone. With prefix fly, fly0003 leaves 0003,
            // while flyer0000 leaves er0000 and fails, which exposes a prefix shared by two clips.
            const std::string number = frames[i].first.substr(row.name.size());
            ASSERT_FALSE(number.empty()) << frames[i].first;
            for (char ch : number) ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(ch))) << frames[i].first;
            // The digit check above keeps stoul from throwing on text. Base 10 reads 0010 as ten,
            // and without padding 10 would sort before 2 and miss its index.
            EXPECT_EQ(std::stoul(number), i) << frames[i].first;
            EXPECT_EQ(frames[i].second.width, frames[0].second.width) << frames[i].first;
            EXPECT_EQ(frames[i].second.height, frames[0].second.height) << frames[i].first;
        }
        // The frames column is text, compared literally. A row with another value gets only the
        // minimum of two frames checked above.
        if (row.frames == "31") {
            EXPECT_EQ(frames.size(), 31u) << row.name;
        } else if (row.frames == ">15") {
            EXPECT_GT(frames.size(), 15u) << row.name;
        }
    }
}

TEST_F(Inventory, SoundRowsExistOnceTheSoundsAreGenerated) {
    if (!std::filesystem::exists(AssetTree::path("sounds"))) GTEST_SKIP() << "sounds not generated";
    // Several rows may name one file; the set decodes it once and makes the bound below count
    // distinct files.
    std::set<std::string> files;
    for (const auto& row : rowsOf("sound")) files.insert(row.file);
    EXPECT_GE(files.size(), 39u);
    for (const auto& f : files) {
        const auto p = AssetTree::path(f);
        ASSERT_TRUE(std::filesystem::exists(p)) << f;
        EXPECT_TRUE(decodesAsMp3(p)) << f;
    }
}

}  // namespace
