// Chapter F's asset and sound groups: what they hold, and in which order the pictures load
// from the game's own asset tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/levels/levelf/LevelFAssetsGroup.hpp"
#include "game/levels/levelf/LevelFSoundsGroup.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "tests/chapterf/ChapterFRig.hpp"
#include "tests/support/GroupListing.hpp"

namespace {

using testsupport::NamePair;

// The storm pond, then seven atlases; the second blood-sucking fly's and the spiders' are
// loaded though no chapter F part looks them up.
TEST(ChapterFGroups, AssetGroupHoldsTheStormPondAndSevenAtlasesInOrder) {
    const LevelFAssetsGroup group;
    EXPECT_EQ((NamePair{group.name, group.type}), (NamePair{"levelf", "gamescreen"}));
    EXPECT_EQ(testsupport::texturesOf(group), std::vector<std::string>{"gmbgf10/backs/level6bg.jpg"});
    std::vector<NamePair> atlases;
    for (const char* stem : {"gmbgf10/chars/frogmp", "gmbgf10/chars/bugsp1", "gmbgf10/chars/av02b", "gmbgf10/playcore",
                             "gmbgf10/chars/bspider", "fxfbc102/fxpack", "gmbgf10/chars/av02"})
        atlases.emplace_back(std::string(stem) + ".atfsoli", std::string(stem) + ".xml");
    EXPECT_EQ(testsupport::atlasesOf(group), atlases);
}

// Thirty sounds, one of them the ambience; nine name characters the chapter does not have.
TEST(ChapterFGroups, SoundGroupHoldsThirtySoundsInOrderWithOneAmbience) {
    std::vector<NamePair> expected;
    for (const char* fx : {"fly01", "fly01_escaping", "avfly03_flying", "av03_part_flying", "avfly03_escape",
                           "fly02_flying", "dringblood", "gold_fly_flying", "goldfly_escape", "bee_moving_flying",
                           "bee_instecting", "froggreak", "mount_smacking_frog_slplash", "avfly04_flying",
                           "avfly2B_flying", "avfly_06_flying", "avfly_06_escape", "avfly_05_flying",
                           "avfly_05_escape", "shitsfx", "dragonfly_flying", "dragonfly_attack", "dragonfly_escape"})
        expected.emplace_back("sounds/fx/" + std::string(fx) + ".mp3", "soundfx");
    expected.emplace_back("sounds/ambiance/ambiance_classic_level_6.mp3", "soundambience");
    for (const char* fx : {"catchbonus", "countdownalert", "levelcomplete", "levelfail", "potionprotect", "combofx"})
        expected.emplace_back("sounds/interface/" + std::string(fx) + ".mp3", "soundfx");
    EXPECT_EQ(testsupport::soundsOf(LevelFSoundsGroup()), expected);
}

// The pictures load from the last item to the first: the pond, then the atlases from the
// blood-sucking fly back to the frog; every one of them is in the generated tree.
TEST(ChapterFGroups, LoadsFromTheAssetTreeLastItemFirst) {
    testsupport::TreeLoad tree;
    ASSERT_TRUE(tree.load(std::make_shared<LevelFAssetsGroup>())) << "chapter F's pictures are missing from the asset tree";
    std::vector<std::string> order = {"Loaded Texture assets item :gmbgf10/backs/level6bg.jpg"};
    for (const char* atlas : {"gmbgf10/chars/av02", "fxfbc102/fxpack", "gmbgf10/chars/bspider", "gmbgf10/playcore",
                              "gmbgf10/chars/av02b", "gmbgf10/chars/bugsp1", "gmbgf10/chars/frogmp"})
        order.push_back("Loaded TextureAtlas assets item : " + std::string(atlas) + ".atfsoli");
    EXPECT_EQ(tree.lines, order);
    EXPECT_EQ(tree.missing(LevelFAssetsGroup()), std::vector<std::string>{});
}

// The chapter's row hands out a new group of each kind on every call, so a second entry
// into the chapter loads its pictures again.
TEST(ChapterFGroups, TheChapterRowMakesNewGroupsOnEveryCall) {
    GameChapters::registerAll();
    const auto first = GameGenerators::getLevelAssetsGroup(chaptertest::kChapterF);
    const auto second = GameGenerators::getLevelAssetsGroup(chaptertest::kChapterF);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name, "levelf");
    EXPECT_EQ(testsupport::atlasesOf(*second), testsupport::atlasesOf(LevelFAssetsGroup()));
    const auto sounds = GameGenerators::getLevelSoundsGroup(chaptertest::kChapterF);
    ASSERT_TRUE(sounds);
    EXPECT_NE(sounds, GameGenerators::getLevelSoundsGroup(chaptertest::kChapterF));
    EXPECT_EQ(testsupport::soundsOf(*sounds), testsupport::soundsOf(LevelFSoundsGroup()));
}

}  // namespace
