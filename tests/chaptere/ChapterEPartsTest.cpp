// The nine parts of chapter E, each built as the state engine builds it with the chapter's
// pictures loaded, against the chapter's table: the record (name, index, time, the bonuses
// its gold fly may carry, the chapter's common values and its spawn boxes measured from the
// head), who is in the scene and in which order, the gaps they wait between flights, the
// one gold fly, the bees, the tongue's speed, the pond, where the aim box begins, which
// part asks for an advert.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "data/map/MapProxy.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/library/charecters/hunters/hunterA/Hunter01.hpp"
#include "game/library/charecters/hunts/goldfly/GoldFly.hpp"
#include "platform/display/Image.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tests/chaptere/ChapterERig.hpp"

namespace {

using K = PreyKind;
const RandomIntGap kSplitGap(25, 120);
const RandomIntGap kSuckerGap(50, 250);
const RandomIntGap kDragonGap(10, 500);
const RandomIntGap kLateFruitGap(20, 320);

struct Row {
    std::string cls;
    int duration;
    bool flyPotion;  // the gold fly may carry the fly potion too
    std::vector<PreyRow> prey;  // in the order the scene takes them
    int bees;
    int tongue;  // the frog's tongue ease duration, in frames
    bool advert;
    int hunts;    // prey and the gold fly
    int updates;  // every character's step
};

const std::vector<Row>& table() {
    static const std::vector<Row> rows = {
        {"LevelEPartA", 75, false, {{K::Avf01, 2}, {K::Avf03, 1, kSplitGap}}, 2, 60, false, 4, 6},
        {"LevelEPartB", 70, false, {{K::Avf02, 1, kSuckerGap}, {K::Avf03, 2, kSplitGap}}, 2, 60, true, 4, 6},
        {"LevelEPartC", 70, true, {{K::Avf02, 1, kSuckerGap}, {K::Avf03, 2, kSplitGap}, {K::DragonFly, 2, kDragonGap}},
         2, 60, false, 6, 8},
        {"LevelEPartD", 100, true, {{K::Avf02, 1, kSuckerGap}, {K::Avf06, 1, {50, 220}}}, 2, 45, false, 3, 5},
        {"LevelEPartE", 70, true, {{K::Avf02B, 1, {50, 250}}, {K::Avf06, 2, {50, 220}}}, 2, 45, true, 4, 6},
        {"LevelEPartF", 70, true,
         {{K::Avf02B, 2, {10, 350}}, {K::Avf06, 3, kLateFruitGap}, {K::DragonFly, 2, kDragonGap}}, 2, 45, false, 8, 10},
        {"LevelEPartG", 70, true, {{K::Avf02B, 2, {10, 450}}, {K::Avf06, 3, kLateFruitGap}}, 2, 45, false, 6, 8},
        {"LevelEPartH", 70, true,
         {{K::Avf02B, 2, {10, 450}}, {K::Avf06, 4, kLateFruitGap}, {K::DragonFly, 2, kDragonGap}}, 2, 45, true, 9, 11},
        {"LevelEPartK", 70, true,
         {{K::Avf02B, 2, {10, 450}}, {K::Avf02, 1, {30, 550}}, {K::Avf06, 3, kLateFruitGap}}, 1, 45, false, 7, 8},
    };
    return rows;
}

std::string kindName(PreyKind kind) {
    switch (kind) {
        case K::Avf01: return "Avf01";
        case K::Avf02: return "Avf02";
        case K::Avf02B: return "Avf02B";
        case K::Avf03: return "Avf03";
        case K::Avf06: return "Avf06";
        case K::DragonFly: return "DragonFly";
        default: return "?";
    }
}

void checkRecord(const CGamePartData& r, const Row& row, int partNumber) {
    EXPECT_EQ(r.name, "partE" + std::to_string(partNumber + 1));
    EXPECT_EQ(r.levelNumber, 4);
    EXPECT_EQ(r.partNumber, partNumber);
    EXPECT_EQ(r.duration, row.duration);
    EXPECT_EQ(r.frogLocation, (display::Point{610, 665}));
    EXPECT_EQ(r.headPosition, (display::Point{610, 490}));
    EXPECT_EQ(r.ambianceSound, "sounds/ambiance/ambiance_classic_level_5.mp3");
    const std::vector<std::string> bonuses =
        row.flyPotion ? std::vector<std::string>{"potionbee", "potionfly", "supertarget", "superspeed", "supertangue"}
                      : std::vector<std::string>{"potionbee", "supertarget", "superspeed", "supertangue"};
    EXPECT_EQ(r.bonuses, bonuses);
    EXPECT_TRUE(r.placePoints.empty()) << "no fly lands in this chapter";
    // The left box, then the right one, whose x runs from right to left as computed: 10
    // and 50 above the head, beside the 1136 units of the game area.
    ASSERT_EQ(r.flyBornPlaces.size(), 2u);
    const std::vector<std::vector<double>> boxes = {{-200, 50, -100, 480}, {1286, 50, 1236, 440}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Line& l = r.flyBornPlaces[i];
        EXPECT_EQ((std::vector<double>{l.beginX, l.beginY, l.endX, l.endY}), boxes[i]) << i;
    }
    EXPECT_EQ(KLG::getProxy<MapProxy>(MapProxy::NAME)->getLevelPartGoal(r.name), 700);
}

TEST(ChapterEParts, EachPartIsItsRecordAndRosterOverTheOneLoop) {
    GameChapters::registerAll();
    ASSERT_EQ(GameGenerators::partCount(4), int(table().size()));
    for (int p = 0; p < int(table().size()); ++p) {
        const Row& row = table()[std::size_t(p)];
        SCOPED_TRACE(row.cls);
        playtest::PlayRig rig;
        chaptertest::openChapterEPart(rig, p);
        CGameScreenLevelLayer& part = *rig.part;
        EXPECT_EQ(part.className(), row.cls);
        ASSERT_TRUE(part.gameData);
        checkRecord(*part.gameData, row, p);

        // The prey holder: the prey in the table's order, the one gold fly, the bees; the
        // prey list is its first entries, none of which may land; each has its step.
        std::vector<std::string> expected;
        for (const PreyRow& r : row.prey) expected.insert(expected.end(), std::size_t(r.count), kindName(r.kind));
        expected.push_back("GoldFly");
        expected.insert(expected.end(), std::size_t(row.bees), "Hunter01");
        std::vector<std::string> holder;
        for (int i = 0; i < part.flysHolder->numChildren(); ++i)
            holder.emplace_back(part.flysHolder->getChildAt(i)->className());
        EXPECT_EQ(holder, expected);
        ASSERT_EQ(int(part.hunts.size()), row.hunts);
        for (int i = 0; i < row.hunts; ++i) EXPECT_EQ(part.flysHolder->getChildAt(i), part.hunts[std::size_t(i)]) << i;
        EXPECT_TRUE(std::none_of(part.hunts.begin(), part.hunts.end(), [](const auto& h) { return h->landable; }));
        EXPECT_EQ(part.updates.length(), row.updates);
        EXPECT_FALSE(part.bonusHolderEmitter) << "the gold fly carries the bonuses";

        // The gaps: each prey row's from the roster (the plain fly keeps its own), the gold
        // fly's and each bee's.
        const auto& rows = part.roster().prey;
        ASSERT_EQ(rows.size(), row.prey.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].kind, row.prey[i].kind) << i;
            EXPECT_EQ(rows[i].count, row.prey[i].count) << i;
            if (rows[i].kind != K::Avf01) {
                EXPECT_EQ(rows[i].gap, row.prey[i].gap) << i;
            }
        }
        const auto* gold = dynamic_cast<const GoldFly*>(part.hunts.back().get());
        ASSERT_TRUE(gold);
        EXPECT_EQ(gold->birthGab, RandomIntGap(200, 1200));
        ASSERT_EQ(int(part.hunters.size()), row.bees);
        for (const auto& bee : part.hunters) {
            const auto* hunter = dynamic_cast<const Hunter01*>(bee.get());
            ASSERT_TRUE(hunter);
            EXPECT_EQ(hunter->birthGab, RandomIntGap(50, 1000));
        }

        // The sunset pond under everything, drawn without blending; no turtle; the frog at
        // the middle of the bank with the part's tongue.
        const auto background = std::dynamic_pointer_cast<display::Image>(part.playLayer->getChildAt(0));
        ASSERT_TRUE(background);
        EXPECT_EQ(background->texture(), KLG::assetMan()->getTexture(AssetsENUM::L5BG));
        EXPECT_FALSE(part.turtleChar);
        EXPECT_EQ(part.frog->x(), 610);
        EXPECT_EQ(part.frog->y(), 665);
        EXPECT_EQ(part.frog->attactSpeed, row.tongue);
        EXPECT_EQ(part.attackSpeed, row.tongue);

        // The aim box's left edge lies at x = 40.
        EXPECT_DOUBLE_EQ(part.blA, 570);
        EXPECT_EQ(CGameScreenLevelLayer::showsAdvertAtStart(part.gameData->levelNumber, part.gameData->partNumber),
                  row.advert);
    }
}

// Every play builds its own record: nothing of one play's record is another's.
TEST(ChapterEParts, EveryPlayHasAFreshRecord) {
    GameChapters::registerAll();
    const auto first = GameGenerators::getLevelPartDefination(4, 3)();
    const auto second = GameGenerators::getLevelPartDefination(4, 3)();
    ASSERT_NE(first->gameData, second->gameData);
    first->gameData->flyBornPlaces[0].endY = 0;
    first->gameData->bonuses.clear();
    EXPECT_EQ(second->gameData->flyBornPlaces[0].endY, 480);
    EXPECT_EQ(second->gameData->bonuses.size(), 5u);
}

}  // namespace
