// Chapter C's asset and sound groups: what they hold, and in which order the pictures load
// from the game's own asset tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetsENUM.hpp"
#include "game/levels/levelc/LevelCAssetsGroup.hpp"
#include "game/levels/levelc/LevelCSoundsGroup.hpp"
#include "tests/support/GroupListing.hpp"

namespace {

using Pair = std::pair<std::string, std::string>;

// Compares the group as constructed, with nothing loaded, against literal paths. Order counts as
// much as content: the load test below expects these items in reverse, so moving an atlas here
// means changing both lists.
TEST(ChapterCGroups, AssetGroupHoldsThePondAndSixAtlasesInOrder) {
    const LevelCAssetsGroup group;
    EXPECT_EQ(group.name, "levelc");
    EXPECT_EQ(group.type, "gamescreen");
    // Stops the test unless there is exactly one texture, because the next check indexes element 0
    // and would read past the end of an empty vector.
    ASSERT_EQ(group.textures.size(), 1u);
    EXPECT_EQ(group.textures[0].source, "gmbgf10/backs/level3bg.jpg");
    // Each pair is an atlas's picture and its xml. The vector comparison that follows fails on a
    // missing, extra or reordered pair, or if either half differs.
    const std::vector<Pair> atlases = {
        {"gmbgf10/chars/frogmp.atfsoli", "gmbgf10/chars/frogmp.xml"},
        {"gmbgf10/chars/bugsp1.atfsoli", "gmbgf10/chars/bugsp1.xml"},
        {"gmbgf10/playcore.atfsoli", "gmbgf10/playcore.xml"},
        {"fxfbc102/fxpack.atfsoli", "fxfbc102/fxpack.xml"},
        {"gmbgf10/chars/bspider.atfsoli", "gmbgf10/chars/bspider.xml"},
        {"gmbgf10/chars/av02.atfsoli", "gmbgf10/chars/av02.xml"},
    };
    EXPECT_EQ(testsupport::atlasesOf(group), atlases);
}

// Twenty-three sounds with one ambience; the gold fly's two are there though no part has
// one.
TEST(ChapterCGroups, SoundGroupHoldsTwentyThreeSoundsInOrderWithOneAmbience) {
    // Each pair is a path and its type string. The single "soundambience" entry is the 17th of 23,
    // and its path is also the ambianceSound that ChapterCPartsTest expects in every part's
    // record, so a renamed file must change in both places.
    const std::vector<Pair> expected = {
        {"sounds/fx/dragonfly_flying.mp3", "soundfx"},
        {"sounds/fx/dragonfly_attack.mp3", "soundfx"},
        {"sounds/fx/dragonfly_escape.mp3", "soundfx"},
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
        {"sounds/ambiance/ambiance_classic_level_3.mp3", "soundambience"},
        {"sounds/interface/catchbonus.mp3", "soundfx"},
        {"sounds/interface/countdownalert.mp3", "soundfx"},
        {"sounds/interface/levelcomplete.mp3", "soundfx"},
        {"sounds/interface/levelfail.mp3", "soundfx"},
        {"sounds/interface/potionprotect.mp3", "soundfx"},
        {"sounds/interface/combofx.mp3", "soundfx"},
    };
    EXPECT_EQ(testsupport::soundsOf(LevelCSoundsGroup()), expected);
}

// The pictures load from the last item to the first: the pond, then the atlases from the
// blood-sucking fly back to the frog; every one of them is in the generated tree.
TEST(ChapterCGroups, LoadsFromTheAssetTreeLastItemFirst) {
    testsupport::TreeLoad tree;
    // A failed load ends the test here, since the checks below read the lines and the manager that
    // this load fills.
    ASSERT_TRUE(tree.load(std::make_shared<LevelCAssetsGroup>())) << "chapter C's pictures are missing from the asset tree";
    // One line per item, one texture and six atlases, matched character for character: the texture
    // line has no space after its colon, the atlas lines do. The atlas listed sixth in the group,
    // av02, comes second here, and the first, frogmp, comes last.
    const std::vector<std::string> order = {
        "Loaded Texture assets item :gmbgf10/backs/level3bg.jpg",
        "Loaded TextureAtlas assets item : gmbgf10/chars/av02.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/bspider.atfsoli",
        "Loaded TextureAtlas assets item : fxfbc102/fxpack.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/playcore.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/bugsp1.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/frogmp.atfsoli",
    };
    EXPECT_EQ(tree.lines, order);
    EXPECT_NE(tree.manager.getTexture(AssetsENUM::L3BG), nullptr);
    // Walks the group's own list, so an added atlas is looked up by its source path without an
    // edit here. The loop may run over a temporary because binding to its data member keeps the
    // whole group alive; an accessor returning a reference would not guarantee that.
    for (const auto& atlas : LevelCAssetsGroup().textureAtlases)
        EXPECT_NE(tree.manager.getTextureAtlas(atlas.source), nullptr) << atlas.source;
}

}  // namespace
