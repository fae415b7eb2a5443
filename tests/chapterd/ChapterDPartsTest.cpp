// The ten parts of chapter D, each made from the chapter table as the state engine makes
// it, with the chapter's pictures loaded, against one table: the record (name, index,
// time, goal, the bonuses its gold flies deal, the chapter's common values), who is in the
// scene and in which order, the gaps they wait between flights, the night pond and the
// dark frog, where the aim box begins, which test comes first in a pass and which part
// asks for a full-screen advert when it starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "data/map/MapProxy.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/library/charecters/hunters/hunterA/Hunter01.hpp"
#include "game/library/charecters/hunts/goldfly/GoldFly.hpp"
#include "platform/display/Image.hpp"
#include "tests/chapterd/ChapterDRig.hpp"
#include "tests/support/ChapterPlay.hpp"

namespace {

using K = PreyKind;

struct Row {
    std::string cls, name;
    int duration, goal;
    std::vector<PreyRow> prey;  // in the order the scene takes them; the gold flies follow
    int bees;
    ContactOrder order;
    bool advert;
};

const std::vector<Row>& table() {
    const PreyRow fly{K::Avf01, 1};
    const PreyRow split{K::Avf03, 1, {5, 20}};
    const auto blink = [](int count, int max) { return PreyRow{K::Avf04, count, {50, max}}; };
    const auto sucker = [](int count, RandomIntGap gap) { return PreyRow{K::Avf02B, count, gap}; };
    const auto first = ContactOrder::BeesFirst;
    static const std::vector<Row> rows = {
        {"LevelDPartA", "partD1", 75, 700, {fly, split, blink(1, 250)}, 2, first, false},
        {"LevelDPartB", "partD2", 70, 700, {fly, split, blink(1, 250)}, 2, first, true},
        {"LevelDPartC", "partD3", 75, 750, {fly, split, blink(1, 250)}, 2, first, false},
        {"LevelDPartD", "partD4", 75, 750,
         {fly, {K::Avf03, 2, {5, 30}}, blink(2, 250), {K::DragonFly, 2, {10, 600}}}, 2, ContactOrder::PreyFirst,
         false},
        {"LevelDPartE", "partD5", 70, 750, {split, blink(2, 350)}, 2, first, true},
        {"LevelDPartF", "partD6", 75, 750, {sucker(1, {50, 150}), split, blink(2, 350)}, 2, first, false},
        {"LevelDPartG", "partD7", 70, 750, {sucker(1, {50, 150}), split, blink(3, 450)}, 2, first, false},
        {"LevelDPartH", "partD8", 75, 750, {sucker(2, {50, 150}), blink(3, 450)}, 2, first, true},
        {"LevelDPartK", "partD9", 75, 750, {sucker(2, {50, 150}), blink(2, 450)}, 2, first, false},
        {"LevelDPartL", "partD10", 75, 700, {sucker(3, {60, 700}), blink(2, 450)}, 3, first, false},
    };
    return rows;
}

// The record a part of the chapter has: the chapter's values with the row's name, index
// and time.
CGamePartData expectedRecord(const Row& row, int partNumber) {
    CGamePartData r;
    r.name = row.name;
    r.levelNumber = 3;
    r.partNumber = partNumber;
    r.duration = row.duration;
    r.frogLocation = {580, 680};
    r.headPosition = {580, 500};
    r.ambianceSound = "sounds/ambiance/ambiance_classic_level_4.mp3";
    // Never the fly potion.
    r.bonuses = {"potionbee", "supertarget", "superspeed", "supertangue"};
    // No fly lands in this chapter.
    r.placePoints = {};
    // The left box, then the right one (whose x runs from right to left), beside the game
    // area and below the head.
    r.flyBornPlaces = {Line(-200, 50, -100, 490), Line(1286, 50, 1236, 450)};
    return r;
}

TEST(ChapterDParts, EachPartIsItsRecordAndRosterOverTheOneLoop) {
    GameChapters::registerAll();
    ASSERT_EQ(GameGenerators::partCount(3), int(table().size()));
    for (int p = 0; p < int(table().size()); ++p) {
        const Row& row = table()[std::size_t(p)];
        SCOPED_TRACE(row.cls);
        playtest::PlayRig rig;
        const std::size_t journalBefore = rig.rig.journal.size();
        chaptertest::openD(rig, p);
        ASSERT_TRUE(rig.part);
        CGameScreenLevelLayer& part = *rig.part;
        EXPECT_EQ(part.className(), row.cls);
        ASSERT_TRUE(part.gameData);
        chapterplay::expectRecord(*part.gameData, expectedRecord(row, p));
        EXPECT_EQ(KLG::getProxy<MapProxy>(MapProxy::NAME)->getLevelPartGoal(row.name), row.goal);

        // hunts: the prey in the table's order, then the two gold flies; none may land. The
        // prey holder holds them in that order, then the bees; one step each in updates.
        std::vector<std::string> kinds = chapterplay::preyClassNames(row.prey);
        kinds.insert(kinds.end(), {"GoldFly", "GoldFly"});
        const int prey = int(kinds.size());
        ASSERT_EQ(int(part.hunts.size()), prey);
        for (int i = 0; i < prey; ++i) {
            EXPECT_EQ(std::string(part.hunts[std::size_t(i)]->className()), kinds[std::size_t(i)]) << i;
            EXPECT_FALSE(part.hunts[std::size_t(i)]->landable) << i;
            EXPECT_EQ(part.flysHolder->getChildAt(i), part.hunts[std::size_t(i)]) << i;
        }
        ASSERT_EQ(part.flysHolder->numChildren(), prey + row.bees);
        ASSERT_EQ(int(part.hunters.size()), row.bees);
        for (int i = 0; i < row.bees; ++i) {
            const auto* bee = dynamic_cast<const Hunter01*>(part.hunters[std::size_t(i)].get());
            ASSERT_TRUE(bee) << i;
            EXPECT_EQ(part.flysHolder->getChildAt(prey + i).get(), bee) << i;
            EXPECT_EQ(bee->birthGab, RandomIntGap(50, 1000));
        }
        EXPECT_GE(part.updates.length(), prey + row.bees);

        // The gaps: each prey row's from the roster (the plain fly keeps its own), each gold
        // fly its own (200, 1200).
        const PartRoster& roster = part.roster();
        ASSERT_EQ(roster.prey.size(), row.prey.size());
        for (std::size_t i = 0; i < roster.prey.size(); ++i) {
            EXPECT_EQ(roster.prey[i].kind, row.prey[i].kind) << i;
            EXPECT_EQ(roster.prey[i].count, row.prey[i].count) << i;
            if (roster.prey[i].kind != K::Avf01) {
                EXPECT_EQ(roster.prey[i].gap, row.prey[i].gap) << i;
            }
        }
        for (int i = prey - 2; i < prey; ++i) {
            const auto* gold = dynamic_cast<const GoldFly*>(part.hunts[std::size_t(i)].get());
            ASSERT_TRUE(gold);
            EXPECT_EQ(gold->birthGab, RandomIntGap(200, 1200));
        }
        EXPECT_EQ(roster.contactOrder, row.order);

        // The night pond under everything, drawn without blending; no decoration; the dark
        // frog on the bank; the aim box from x = 40; the tongue takes the frog's 60 frames.
        const auto background = std::dynamic_pointer_cast<display::Image>(part.playLayer->getChildAt(0));
        ASSERT_TRUE(background);
        EXPECT_EQ(background->texture(), KLG::assetMan()->getTexture(AssetsENUM::L4BG));
        EXPECT_EQ(background->blendMode(), display::BlendMode::None);
        EXPECT_FALSE(part.turtleChar);
        EXPECT_FALSE(part.bonusHolderEmitter) << "no spiders";
        EXPECT_EQ(part.frogAtlas, KLG::assetMan()->getTextureAtlas(AssetsENUM::FROGDARK));
        EXPECT_EQ(part.frog->x(), 580);
        EXPECT_EQ(part.frog->y(), 680);
        EXPECT_DOUBLE_EQ(part.blA, 540);
        EXPECT_EQ(part.frog->attactSpeed, 60);
        EXPECT_EQ(part.attackSpeed, 60);

        // The part started on the stage: its frog's start asked for the advert, or not.
        const auto& journal = rig.rig.journal;
        EXPECT_EQ(std::count(journal.begin() + std::ptrdiff_t(journalBefore), journal.end(), "ads:request"),
                  row.advert ? 1 : 0);
    }
}

}  // namespace
