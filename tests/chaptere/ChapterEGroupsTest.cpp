// Chapter E's asset and sound groups: what they hold, what dropping the sounds takes away,
// and in which order the pictures load from the game's own asset tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/levele/LevelEAssetsGroup.hpp"
#include "game/levels/levele/LevelESoundsGroup.hpp"
#include "tests/support/GroupListing.hpp"

namespace {

using Pair = std::pair<std::string, std::string>;

// The spiders' atlas is there though no part of the chapter shows a spider.
TEST(ChapterEGroups, AssetGroupHoldsTheSunsetPondAndSevenAtlasesInOrder) {
    const LevelEAssetsGroup group;
    EXPECT_EQ((Pair{group.name, group.type}), (Pair{"levele", "gamescreen"}));
    EXPECT_EQ(testsupport::texturesOf(group), std::vector<std::string>{"gmbgf10/backs/level5bg.jpg"});
    EXPECT_EQ(testsupport::atlasesOf(group), (std::vector<Pair>{
                                                 {"gmbgf10/chars/frogmp.atfsoli", "gmbgf10/chars/frogmp.xml"},
                                                 {"gmbgf10/chars/bugsp1.atfsoli", "gmbgf10/chars/bugsp1.xml"},
                                                 {"gmbgf10/chars/av02b.atfsoli", "gmbgf10/chars/av02b.xml"},
                                                 {"gmbgf10/chars/av02.atfsoli", "gmbgf10/chars/av02.xml"},
                                                 {"gmbgf10/playcore.atfsoli", "gmbgf10/playcore.xml"},
                                                 {"gmbgf10/chars/bspider.atfsoli", "gmbgf10/chars/bspider.xml"},
                                                 {"fxfbc102/fxpack.atfsoli", "fxfbc102/fxpack.xml"},
                                             }));
}

const std::vector<Pair>& chapterESounds() {
    static const std::vector<Pair> sounds = {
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
        {"sounds/fx/avfly_06_flying.mp3", "soundfx"},
        {"sounds/fx/avfly_06_escape.mp3", "soundfx"},
        {"sounds/ambiance/ambiance_classic_level_5.mp3", "soundambience"},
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
    return sounds;
}

// Twenty-seven sounds with one ambience; the blinking fly's flight is there though no part
// has one, and the interface sounds are effects.
TEST(ChapterEGroups, SoundGroupHoldsTwentySevenSoundsInOrderWithOneAmbience) {
    EXPECT_EQ(testsupport::soundsOf(LevelESoundsGroup()), chapterESounds());
}

// Dropping the chapter's sounds takes all twenty-seven, the interface ones among them; the
// button tap, registered at start-up, stays.
TEST(ChapterEGroups, DroppingTheSoundsTakesAllTwentySevenAndLeavesTheTap) {
    testsupport::SoundRegistry manager;
    manager.addFxSound("sounds/interface/tab01.mp3");
    LevelESoundsGroup().registerWith(manager);
    ASSERT_EQ(manager.registered.size(), 28u);
    LevelESoundsGroup().removeFrom(manager);
    EXPECT_EQ(manager.registered, (std::vector<Pair>{{"sounds/interface/tab01.mp3", "soundfx"}}));
}

// The pictures load from the last item to the first: the pond, then the atlases from the
// effects back to the frog; every one of them is in the generated tree.
TEST(ChapterEGroups, LoadsFromTheAssetTreeLastItemFirst) {
    testsupport::TreeLoad tree;
    ASSERT_TRUE(tree.load(std::make_shared<LevelEAssetsGroup>())) << "chapter E's pictures are missing from the asset tree";
    const std::vector<std::string> order = {
        "Loaded Texture assets item :gmbgf10/backs/level5bg.jpg",
        "Loaded TextureAtlas assets item : fxfbc102/fxpack.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/bspider.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/playcore.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/av02.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/av02b.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/bugsp1.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/frogmp.atfsoli",
    };
    EXPECT_EQ(tree.lines, order);
    EXPECT_EQ(tree.missing(LevelEAssetsGroup()), std::vector<std::string>{});
}

}  // namespace
