// Chapter B's asset and sound groups and its nine part records: what they hold, in which
// order the pictures load from the game's own asset tree, and the chapter's table of values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetsENUM.hpp"
#include "game/levels/levelb/LevelBAssetsGroup.hpp"
#include "game/levels/levelb/LevelBSoundsGroup.hpp"
#include "game/levels/levelb/part1/LevelPartData.hpp"
#include "game/levels/levelb/part2/LevelPartData.hpp"
#include "game/levels/levelb/part3/LevelPartData.hpp"
#include "game/levels/levelb/part4/LevelPartData.hpp"
#include "game/levels/levelb/part5/LevelPartData.hpp"
#include "game/levels/levelb/part6/LevelPartData.hpp"
#include "game/levels/levelb/part7/LevelPartData.hpp"
#include "game/levels/levelb/part8/LevelPartData.hpp"
#include "game/levels/levelb/part9/LevelPartData.hpp"
#include "tests/support/GroupListing.hpp"

namespace {

using Pair = std::pair<std::string, std::string>;

// The order of the atlases matters beyond this test: loading walks the group backwards, and the
// load test further down expects the exact reverse of this list.
TEST(ChapterBGroups, AssetGroupHoldsTheRoadAndFiveAtlasesInOrder) {
    const LevelBAssetsGroup group;
    EXPECT_EQ(group.name, "levelb");
    EXPECT_EQ(group.type, "gamescreen");
    // The count is asserted first because the next check reads element 0, which an empty list
    // doesn't have.
    ASSERT_EQ(group.textures.size(), 1u);
    EXPECT_EQ(group.textures[0].source, "gmbgf10/backs/level2bg.jpg");
    // Each pair is an atlas picture followed by its XML descriptor. The lists are compared whole,
    // so a missing, extra or swapped entry fails.
    const std::vector<Pair> atlases = {
        {"gmbgf10/chars/frogmp.atfsoli", "gmbgf10/chars/frogmp.xml"},
        {"gmbgf10/chars/bugsp1.atfsoli", "gmbgf10/chars/bugsp1.xml"},
        {"gmbgf10/playcore.atfsoli", "gmbgf10/playcore.xml"},
        {"fxfbc102/fxpack.atfsoli", "fxfbc102/fxpack.xml"},
        {"gmbgf10/chars/av02.atfsoli", "gmbgf10/chars/av02.xml"},
    };
    EXPECT_EQ(testsupport::atlasesOf(group), atlases);
}

// Each pair is a path and its sound type. The one "soundambience" path is also the ambianceSound
// that the part records are checked for below; if one changes, the other has to change with it, or
// a part would name an ambience its group doesn't hold.
TEST(ChapterBGroups, SoundGroupHoldsSeventeenSoundsInOrderWithOneAmbience) {
    const std::vector<Pair> expected = {
        {"sounds/fx/fly01.mp3", "soundfx"},
        {"sounds/fx/fly01_escaping.mp3", "soundfx"},
        {"sounds/fx/fly02_flying.mp3", "soundfx"},
        {"sounds/fx/dringblood.mp3", "soundfx"},
        {"sounds/fx/gold_fly_flying.mp3", "soundfx"},
        {"sounds/fx/goldfly_escape.mp3", "soundfx"},
        {"sounds/fx/bee_moving_flying.mp3", "soundfx"},
        {"sounds/fx/bee_instecting.mp3", "soundfx"},
        {"sounds/fx/froggreak.mp3", "soundfx"},
        {"sounds/fx/mount_smacking_frog_slplash.mp3", "soundfx"},
        {"sounds/ambiance/ambiance_classic_level_2.mp3", "soundambience"},
        {"sounds/interface/catchbonus.mp3", "soundfx"},
        {"sounds/interface/countdownalert.mp3", "soundfx"},
        {"sounds/interface/levelcomplete.mp3", "soundfx"},
        {"sounds/interface/levelfail.mp3", "soundfx"},
        {"sounds/interface/potionprotect.mp3", "soundfx"},
        {"sounds/interface/combofx.mp3", "soundfx"},
    };
    EXPECT_EQ(testsupport::soundsOf(LevelBSoundsGroup()), expected);
}

// The pictures load from the last item to the first: the road, then the atlases from the
// blood-sucking fly back to the frog; every one of them is in the generated tree.
TEST(ChapterBGroups, LoadsFromTheAssetTreeLastItemFirst) {
    auto group = std::make_shared<LevelBAssetsGroup>();
    // Keeps both results of the load, the log lines and the manager with the pictures, so it has
    // to live until the last check of this test.
    testsupport::TreeLoad tree;
    // Asserted, because after a failed load the checks on order and lookup would only add failures
    // with the same cause.
    ASSERT_TRUE(tree.load(group)) << "chapter B's pictures are missing from the asset tree";
    // Whole log lines are compared, down to the blanks: the texture line has none after its colon,
    // the atlas lines have one. The road comes first here because it is the group's last item,
    // after the five atlases.
    const std::vector<std::string> order = {
        "Loaded Texture assets item :gmbgf10/backs/level2bg.jpg",
        "Loaded TextureAtlas assets item : gmbgf10/chars/av02.atfsoli",
        "Loaded TextureAtlas assets item : fxfbc102/fxpack.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/playcore.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/bugsp1.atfsoli",
        "Loaded TextureAtlas assets item : gmbgf10/chars/frogmp.atfsoli",
    };
    EXPECT_EQ(tree.lines, order);
    EXPECT_NE(tree.manager.getTexture(AssetsENUM::L2BG), nullptr);
    // Atlases are looked up by the path of their picture, not of their XML. The temporary group
    // lives until the loop ends because the range names its data member directly; reaching the
    // list through a function that returns a reference would not extend its life.
    for (const auto& atlas : LevelBAssetsGroup().textureAtlases)
        EXPECT_NE(tree.manager.getTextureAtlas(atlas.source), nullptr) << atlas.source;
}

// Holds the columns that differ between the parts. Unlike chapter A's rows it has a duration, as
// chapter B's parts don't all last equally long, and no bonuses, as they share one list.
struct RecordRow {
    std::shared_ptr<CGamePartData> record;
    std::string name;
    int partNumber;
    int duration;
};

// Part numbers count from zero and names from one, so "partB9" is part 8. The first part lasts 60
// and the other eight 80, which is why the time is given by row while the rest is compared with
// constants in the loop.
TEST(ChapterBRecords, EachPartHasItsNameIndexAndTimeAndTheChaptersCommonValues) {
    const std::vector<RecordRow> rows = {
        {std::make_shared<levelb::part1::LevelPartData>(), "partB1", 0, 60},
        {std::make_shared<levelb::part2::LevelPartData>(), "partB2", 1, 80},
        {std::make_shared<levelb::part3::LevelPartData>(), "partB3", 2, 80},
        {std::make_shared<levelb::part4::LevelPartData>(), "partB4", 3, 80},
        {std::make_shared<levelb::part5::LevelPartData>(), "partB5", 4, 80},
        {std::make_shared<levelb::part6::LevelPartData>(), "partB6", 5, 80},
        {std::make_shared<levelb::part7::LevelPartData>(), "partB7", 6, 80},
        {std::make_shared<levelb::part8::LevelPartData>(), "partB8", 7, 80},
        {std::make_shared<levelb::part9::LevelPartData>(), "partB9", 8, 80},
    };
    for (const RecordRow& row : rows) {
        const CGamePartData& r = *row.record;
        // Adds the part's name to each failure in this pass; without it a wrong common value would
        // not tell which of the nine records holds it.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(r.name, row.name);
        EXPECT_EQ(r.levelNumber, 1);
        EXPECT_EQ(r.partNumber, row.partNumber);
        EXPECT_EQ(r.duration, row.duration);
        EXPECT_EQ(r.frogLocation, (display::Point{580, 680}));
        EXPECT_EQ(r.headPosition, (display::Point{580, 500}));
        EXPECT_EQ(r.ambianceSound, "sounds/ambiance/ambiance_classic_level_2.mp3");
        EXPECT_EQ(r.bonuses, (std::vector<std::string>{"potionbee", "potionfly", "supertarget"}));
        EXPECT_TRUE(r.placePoints.empty()) << "no fly lands on the road";
        // The left box, then the right one (whose x runs from right to left), both beside
        // the game area and below the head.
        ASSERT_EQ(r.flyBornPlaces.size(), 2u);
        // The bottoms are 10 and 50 less than the head's y of 500, giving 490 and 450, so moving
        // headPosition means working these out again.
        const std::vector<std::vector<double>> boxes = {{-200, 50, -100, 490}, {1286, 50, 1236, 450}};
        for (std::size_t i = 0; i < 2; ++i) {
            const Line& l = r.flyBornPlaces[i];
            // Each box is compared as beginX, beginY, endX, endY, the order in which the expected
            // numbers are written. Swapping the right box's x values to run upward would fail,
            // even though it covers the same area.
            EXPECT_EQ((std::vector<double>{l.beginX, l.beginY, l.endX, l.endY}), boxes[i]) << "spawn box " << i;
        }
    }
}

}  // namespace
