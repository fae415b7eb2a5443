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
#include "platform/host/FrameQueue.hpp"
#include "platform/media/image/ImageLoader.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "utils/Trace.hpp"

namespace {

using Pair = std::pair<std::string, std::string>;

TEST(ChapterCGroups, AssetGroupHoldsThePondAndSixAtlasesInOrder) {
    const LevelCAssetsGroup group;
    EXPECT_EQ(group.name, "levelc");
    EXPECT_EQ(group.type, "gamescreen");
    ASSERT_EQ(group.textures.size(), 1u);
    EXPECT_EQ(group.textures[0].source, "gmbgf10/backs/level3bg.jpg");
    const std::vector<Pair> atlases = {
        {"gmbgf10/chars/frogmp.atfsoli", "gmbgf10/chars/frogmp.xml"},
        {"gmbgf10/chars/bugsp1.atfsoli", "gmbgf10/chars/bugsp1.xml"},
        {"gmbgf10/playcore.atfsoli", "gmbgf10/playcore.xml"},
        {"fxfbc102/fxpack.atfsoli", "fxfbc102/fxpack.xml"},
        {"gmbgf10/chars/bspider.atfsoli", "gmbgf10/chars/bspider.xml"},
        {"gmbgf10/chars/av02.atfsoli", "gmbgf10/chars/av02.xml"},
    };
    std::vector<Pair> held;
    for (const auto& a : group.textureAtlases) held.emplace_back(a.source, a.xmlSource);
    EXPECT_EQ(held, atlases);
}

// Twenty-three sounds with one ambience; the gold fly's two are there though no part has
// one.
TEST(ChapterCGroups, SoundGroupHoldsTwentyThreeSoundsInOrderWithOneAmbience) {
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
    std::vector<Pair> held;
    for (const auto& s : LevelCSoundsGroup().sounds) held.emplace_back(s.url, s.type);
    EXPECT_EQ(held, expected);
}

// The pictures load from the last item to the first: the pond, then the atlases from the
// blood-sucking fly back to the frog; every one of them is in the generated tree.
TEST(ChapterCGroups, LoadsFromTheAssetTreeLastItemFirst) {
    std::vector<std::string> lines;
    auto previous = Trace::setSink([&](const std::string& line) {
        if (line.starts_with("Loaded")) lines.push_back(line);
    });
    host::FrameQueue queue;
    media::ImageLoader images(media::AssetRoot(std::string(QB_BUILD_DIR) + "/assets"), queue);
    TKAssetsManager manager(images, queue);
    bool loaded = false;
    manager.loadGroup(std::make_shared<LevelCAssetsGroup>(), [&](const std::vector<std::any>&) { loaded = true; });
    for (int frame = 0; frame < 100 && !loaded; ++frame) queue.runPending();
    Trace::setSink(previous);

    ASSERT_TRUE(loaded) << "chapter C's pictures are missing from the asset tree";
    const std::vector<std::string> order = {
        "Loaded Texture assets item :gmbgf10/backs/level3bg.jpg",
        "Loaded TextureAtlas assets item : gmbgf10/chars/av02.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/bspider.atfsoli",
        "Loaded TextureAtlas assets item : fxfbc102/fxpack.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/playcore.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/bugsp1.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/frogmp.atfsoli",
    };
    EXPECT_EQ(lines, order);
    EXPECT_NE(manager.getTexture(AssetsENUM::L3BG), nullptr);
    for (const auto& atlas : LevelCAssetsGroup().textureAtlases)
        EXPECT_NE(manager.getTextureAtlas(atlas.source), nullptr) << atlas.source;
}

}  // namespace
