// Chapter D's asset and sound groups: what they hold, the thirteen files the pictures are
// read from in their order, and the dark frog kept under its own picture's path.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetsENUM.hpp"
#include "game/levels/leveld/LevelDAssetsGroup.hpp"
#include "game/levels/leveld/LevelDSoundsGroup.hpp"
#include "tests/support/GroupListing.hpp"

namespace {

namespace fs = std::filesystem;
using Pair = std::pair<std::string, std::string>;

TEST(ChapterDGroups, AssetGroupHoldsTheNightPondAndSixAtlasesInOrder) {
    const LevelDAssetsGroup group;
    EXPECT_EQ(group.name, "leveld");
    EXPECT_EQ(group.type, "gamescreen");
    ASSERT_EQ(group.textures.size(), 1u);
    EXPECT_EQ(group.textures[0].source, "gmbgf10/backs/level4bg.jpg");
    const std::vector<Pair> atlases = {
        {"gmbgf10/chars/frogdark.atfsoli", "gmbgf10/chars/frogmp.xml"},
        {"gmbgf10/chars/bugsp1.atfsoli", "gmbgf10/chars/bugsp1.xml"},
        {"gmbgf10/chars/av02b.atfsoli", "gmbgf10/chars/av02b.xml"},
        {"gmbgf10/playcore.atfsoli", "gmbgf10/playcore.xml"},
        {"gmbgf10/chars/bspider.atfsoli", "gmbgf10/chars/bspider.xml"},
        {"fxfbc102/fxpack.atfsoli", "fxfbc102/fxpack.xml"},
    };
    EXPECT_EQ(testsupport::atlasesOf(group), atlases);
}

// Twenty-five sounds, one of them the ambience; the first blood-sucking fly's flight is
// there though no part has that fly.
TEST(ChapterDGroups, SoundGroupHoldsTwentyFiveSoundsInOrderWithOneAmbience) {
    const std::vector<Pair> expected = {
        {"sounds/fx/fly01.mp3", "soundfx"},
        {"sounds/fx/fly01_escaping.mp3", "soundfx"},
        {"sounds/fx/avfly03_flying.mp3", "soundfx"},
        {"sounds/fx/av03_part_flying.mp3", "soundfx"},
        {"sounds/fx/avfly03_escape.mp3", "soundfx"},
        {"sounds/fx/fly02_flying.mp3", "soundfx"},
        {"sounds/fx/dringblood.mp3", "soundfx"},
        {"sounds/fx/gold_fly_flying.mp3", "soundfx"},
        {"sounds/fx/goldfly_escape.mp3", "soundfx"},
        {"sounds/fx/bee_moving_flying.mp3", "soundfx"},
        {"sounds/fx/bee_instecting.mp3", "soundfx"},
        {"sounds/fx/froggreak.mp3", "soundfx"},
        {"sounds/fx/mount_smacking_frog_slplash.mp3", "soundfx"},
        {"sounds/fx/avfly04_flying.mp3", "soundfx"},
        {"sounds/fx/avfly2B_flying.mp3", "soundfx"},
        {"sounds/ambiance/ambiance_classic_level_4.mp3", "soundambience"},
        {"sounds/interface/catchbonus.mp3", "soundfx"},
        {"sounds/interface/countdownalert.mp3", "soundfx"},
        {"sounds/interface/levelcomplete.mp3", "soundfx"},
        {"sounds/interface/levelfail.mp3", "soundfx"},
        {"sounds/interface/potionprotect.mp3", "soundfx"},
        {"sounds/fx/dragonfly_flying.mp3", "soundfx"},
        {"sounds/fx/dragonfly_attack.mp3", "soundfx"},
        {"sounds/fx/dragonfly_escape.mp3", "soundfx"},
        {"sounds/interface/combofx.mp3", "soundfx"},
    };
    EXPECT_EQ(testsupport::soundsOf(LevelDSoundsGroup()), expected);
}

// The thirteen files in the order they are read: the pond, then the atlases from the last
// to the first, each picture before its descriptor; the frog's descriptor comes last.
const std::vector<std::string> kReadOrder = {
    "gmbgf10/backs/level4bg.jpg",
    "fxfbc102/fxpack.atfsoli",
    "fxfbc102/fxpack.xml",
    "gmbgf10/chars/bspider.atfsoli",
    "gmbgf10/chars/bspider.xml",
    "gmbgf10/playcore.atfsoli",
    "gmbgf10/playcore.xml",
    "gmbgf10/chars/av02b.atfsoli",
    "gmbgf10/chars/av02b.xml",
    "gmbgf10/chars/bugsp1.atfsoli",
    "gmbgf10/chars/bugsp1.xml",
    "gmbgf10/chars/frogdark.atfsoli",
    "gmbgf10/chars/frogmp.xml",
};

// A folder that holds the first files of the read order, one more at each step. With the
// first k files there the load must stop on file k + 1: had the loader read any other file
// first, it would have stopped on that one. So the order is the one above, file by file,
// and the group completes only once all thirteen are in, the unused spider atlas too.
TEST(ChapterDGroups, ReadsItsThirteenFilesInOrderAndCompletesOnlyWithAllOfThem) {
    const fs::path built = fs::path(QB_BUILD_DIR) / "assets";
    const fs::path root = fs::temp_directory_path() / ("qb-leveld-" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (std::size_t present = 0; present <= kReadOrder.size(); ++present) {
        if (present > 0) {
            const fs::path file = root / kReadOrder[present - 1];
            fs::create_directories(file.parent_path());
            fs::copy_file(built / kReadOrder[present - 1], file);
        }
        SCOPED_TRACE(std::to_string(present) + " files present");
        testsupport::TreeLoad tree(root.string());
        std::vector<std::string> stoppedOn;
        tree.manager.addLoadErrorListener([&](const AssetLoadErrorVO& failure) { stoppedOn.push_back(failure.source); });
        const bool loaded = tree.load(std::make_shared<LevelDAssetsGroup>());
        if (present < kReadOrder.size()) {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(stoppedOn, std::vector<std::string>{kReadOrder[present]});
        } else {
            EXPECT_TRUE(loaded);
            EXPECT_TRUE(stoppedOn.empty());
        }
    }
    fs::remove_all(root);
}

// From the game's own tree: the dark frog is kept under the dark picture's path and drawn
// from the dark pixels, cut by the green frog's descriptor (the same names at the same
// places); the green frog's picture is not loaded.
TEST(ChapterDGroups, TheDarkFrogIsItsOwnPictureOverTheGreenFrogsLayout) {
    testsupport::TreeLoad tree;
    ASSERT_TRUE(tree.load(std::make_shared<LevelDAssetsGroup>())) << "chapter D's pictures are missing from the tree";
    EXPECT_EQ(tree.lines.back(), "Loaded TextureAtlas assets item : gmbgf10/chars/frogdark.atfsoli");
    EXPECT_NE(tree.manager.getTexture(AssetsENUM::L4BG), nullptr);
    for (const auto& atlas : LevelDAssetsGroup().textureAtlases)
        EXPECT_NE(tree.manager.getTextureAtlas(atlas.source), nullptr) << atlas.source;
    EXPECT_EQ(tree.manager.getTextureAtlas(AssetsENUM::FROG), nullptr);

    const auto dark = tree.manager.getTextureAtlas(AssetsENUM::FROGDARK);
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->texture()->origin(), "gmbgf10/chars/frogdark.atfsoli");
    testsupport::TreeLoad green;
    auto frog = std::make_shared<TKAssetsGroup>("greenfrog", "gamescreen");
    frog->textureAtlases.emplace_back(AssetsENUM::FROG, AssetsENUM::FROG_XML);
    ASSERT_TRUE(green.load(frog));
    const auto greenAtlas = green.manager.getTextureAtlas(AssetsENUM::FROG);
    ASSERT_NE(greenAtlas, nullptr);
    for (const char* prefix : {"upside", "toeat", "bottomside"}) {
        const auto darkFrames = dark->getTextures(prefix);
        const auto greenFrames = greenAtlas->getTextures(prefix);
        ASSERT_FALSE(darkFrames.empty()) << prefix;
        ASSERT_EQ(darkFrames.size(), greenFrames.size()) << prefix;
        for (std::size_t i = 0; i < darkFrames.size(); ++i) {
            EXPECT_EQ(darkFrames[i]->region(), greenFrames[i]->region()) << prefix << i;
            EXPECT_EQ(darkFrames[i]->sharedBitmap(), dark->texture()->sharedBitmap()) << prefix << i;
        }
    }
}

}  // namespace
