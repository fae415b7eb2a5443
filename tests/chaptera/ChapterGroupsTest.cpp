// Chapter A's asset and sound groups: what they hold, in which order the pictures load from
// the game's own asset tree, and that every entry into the chapter gets a fresh list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/AssetsENUM.hpp"
#include "game/levels/levela/LevelAAssetsGroup.hpp"
#include "game/levels/levela/LevelASoundsGroup.hpp"
#include "tests/support/GroupListing.hpp"

namespace {

using Pair = std::pair<std::string, std::string>;

TEST(ChapterAGroups, AssetGroupHoldsTheBackgroundAndFiveAtlasesInOrder) {
    const LevelAAssetsGroup group;
    EXPECT_EQ(group.name, "levela");
    EXPECT_EQ(group.type, "gamescreen");
    ASSERT_EQ(group.textures.size(), 1u);
    EXPECT_EQ(group.textures[0].source, "gmbgf10/backs/level1bg.jpg");
    const std::vector<Pair> atlases = {
        {"gmbgf10/chars/frogmp.atfsoli", "gmbgf10/chars/frogmp.xml"},
        {"gmbgf10/chars/bugsp1.atfsoli", "gmbgf10/chars/bugsp1.xml"},
        {"gmbgf10/playcore.atfsoli", "gmbgf10/playcore.xml"},
        {"fxfbc102/fxpack.atfsoli", "fxfbc102/fxpack.xml"},
        {"gmbgf10/chars/turtleloop.atfsoli", "gmbgf10/chars/turtleloop.xml"},
    };
    EXPECT_EQ(testsupport::atlasesOf(group), atlases);
}

TEST(ChapterAGroups, SoundGroupHoldsFifteenSoundsInOrderWithTheirKinds) {
    const std::vector<Pair> expected = {
        {"sounds/fx/fly01.mp3", "soundfx"},
        {"sounds/fx/fly01_escaping.mp3", "soundfx"},
        {"sounds/fx/gold_fly_flying.mp3", "soundfx"},
        {"sounds/fx/goldfly_escape.mp3", "soundfx"},
        {"sounds/fx/bee_moving_flying.mp3", "soundfx"},
        {"sounds/fx/bee_instecting.mp3", "soundfx"},
        {"sounds/fx/froggreak.mp3", "soundfx"},
        {"sounds/fx/mount_smacking_frog_slplash.mp3", "soundfx"},
        {"sounds/ambiance/ambiance_classic_level_1.mp3", "soundambience"},
        {"sounds/interface/catchbonus.mp3", "soundfx"},
        {"sounds/interface/countdownalert.mp3", "soundfx"},
        {"sounds/interface/levelcomplete.mp3", "soundfx"},
        {"sounds/interface/levelfail.mp3", "soundfx"},
        {"sounds/interface/potionprotect.mp3", "soundfx"},
        {"sounds/interface/combofx.mp3", "soundfx"},
    };
    EXPECT_EQ(testsupport::soundsOf(LevelASoundsGroup()), expected);
}

TEST(ChapterAGroups, DroppingTheSoundsAndRegisteringThemAgainGivesTheSameFifteen) {
    testsupport::SoundRegistry manager;
    LevelASoundsGroup().registerWith(manager);
    const auto first = manager.registered;
    ASSERT_EQ(first.size(), 15u);
    LevelASoundsGroup().removeFrom(manager);  // a group built only to walk its list
    EXPECT_TRUE(manager.registered.empty());
    LevelASoundsGroup().registerWith(manager);
    EXPECT_EQ(manager.registered, first);
}

// The pictures load from the last item to the first: the background, then the atlases from
// the turtle back to the frog. Loading empties the group's lists, so the next entry into
// the chapter needs a new group object, and a new one names the same things.
TEST(ChapterAGroups, LoadsFromTheAssetTreeLastItemFirstAndEmptiesItsLists) {
    auto group = std::make_shared<LevelAAssetsGroup>();
    testsupport::TreeLoad tree;
    ASSERT_TRUE(tree.load(group)) << "chapter A's pictures are missing from the asset tree";
    const std::vector<std::string> order = {
        "Loaded Texture assets item :gmbgf10/backs/level1bg.jpg",
        "Loaded TextureAtlas assets item : gmbgf10/chars/turtleloop.atfsoli",
        "Loaded TextureAtlas assets item : fxfbc102/fxpack.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/playcore.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/bugsp1.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/frogmp.atfsoli",
    };
    EXPECT_EQ(tree.lines, order);
    EXPECT_TRUE(group->textures.empty() && group->textureAtlases.empty());
    EXPECT_NE(tree.manager.getTexture(AssetsENUM::L1BG), nullptr);
    for (const auto& atlas : LevelAAssetsGroup().textureAtlases)
        EXPECT_NE(tree.manager.getTextureAtlas(atlas.source), nullptr) << atlas.source;
}

}  // namespace
