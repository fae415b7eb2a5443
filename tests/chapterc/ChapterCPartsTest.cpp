// The nine parts of chapter C, each built as the state engine builds it with the chapter's
// pictures loaded, against the chapter's table: the record (name, index, time, the bonuses
// its spiders may carry, the chapter's common values), who is in the scene and in which
// order, the gaps they wait between flights, the spider emitter between the prey and the
// bees, the pond, where the aim box begins, which part asks for an advert.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "application/GameChapters.hpp"
#include "assets/AssetsENUM.hpp"
#include "data/map/MapProxy.hpp"
#include "game/bonus/spidercity/BonusCitySpiderEmitter.hpp"
#include "game/library/charecters/frogs/GreenFrog.hpp"
#include "game/library/charecters/hunters/hunterA/Hunter01.hpp"
#include "platform/display/Image.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tests/chapterc/ChapterCRig.hpp"

namespace {

const RandomIntGap kSplitGap(10, 100);
const RandomIntGap kDragonGap(10, 800);
const RandomIntGap kSuckerGap(50, 200);

struct Row {
    std::string cls, name;
    int duration;
    bool flyPotion;  // the spiders may carry the fly potion too
    // The prey rows, in the order the scene takes them.
    std::vector<PreyRow> prey;
    int bees;
    RandomIntGap beeGap;
    bool advert;
};

const std::vector<Row>& table() {
    using K = PreyKind;
    static const std::vector<Row> rows = {
        {"LevelCPartA", "partC1", 55, false, {{K::Avf01, 2}}, 3, {50, 1100}, false},
        {"LevelCPartB", "partC2", 75, false, {{K::Avf01, 2}, {K::Avf03, 1, kSplitGap}}, 3, {50, 1100}, true},
        {"LevelCPartC", "partC3", 80, false, {{K::Avf01, 2}, {K::Avf03, 1, kSplitGap}}, 2, {50, 1000}, false},
        {"LevelCPartD", "partC4", 80, false,
         {{K::Avf01, 1}, {K::Avf03, 2, kSplitGap}, {K::DragonFly, 1, kDragonGap}}, 2, {50, 1000}, false},
        {"LevelCPartE", "partC5", 70, false, {{K::Avf01, 1}, {K::Avf03, 2, kSplitGap}}, 2, {50, 1000}, true},
        {"LevelCPartF", "partC6", 75, false, {{K::Avf03, 2, kSplitGap}}, 2, {50, 1000}, false},
        {"LevelCPartG", "partC7", 75, false, {{K::Avf03, 2, kSplitGap}, {K::DragonFly, 1, kDragonGap}}, 2, {50, 1000},
         false},
        {"LevelCPartH", "partC8", 80, true,
         {{K::Avf02, 1, kSuckerGap}, {K::Avf03, 3, kSplitGap}, {K::DragonFly, 1, kDragonGap}}, 3, {50, 1000}, true},
        {"LevelCPartK", "partC9", 85, true, {{K::Avf02, 1, kSuckerGap}, {K::Avf03, 3, kSplitGap}}, 3, {50, 1000},
         false},
    };
    return rows;
}

std::string kindName(PreyKind kind) {
    switch (kind) {
        case PreyKind::Avf01: return "Avf01";
        case PreyKind::Avf02: return "Avf02";
        case PreyKind::Avf03: return "Avf03";
        case PreyKind::DragonFly: return "DragonFly";
        default: return "?";
    }
}

void checkRecord(const CGamePartData& r, const Row& row, int partNumber) {
    EXPECT_EQ(r.name, row.name);
    EXPECT_EQ(r.levelNumber, 2);
    EXPECT_EQ(r.partNumber, partNumber);
    EXPECT_EQ(r.duration, row.duration);
    EXPECT_EQ(r.frogLocation, (display::Point{580, 640}));
    EXPECT_EQ(r.headPosition, (display::Point{580, 460}));
    EXPECT_EQ(r.ambianceSound, "sounds/ambiance/ambiance_classic_level_3.mp3");
    const std::vector<std::string> bonuses =
        row.flyPotion ? std::vector<std::string>{"potionbee", "potionfly", "supertarget", "superspeed"}
                      : std::vector<std::string>{"potionbee", "supertarget", "superspeed"};
    EXPECT_EQ(r.bonuses, bonuses) << "never the super tongue";
    EXPECT_TRUE(r.placePoints.empty()) << "no fly lands in this chapter";
    // The left box, then the right one (whose x runs from right to left), beside the game
    // area and below the head.
    ASSERT_EQ(r.flyBornPlaces.size(), 2u);
    const std::vector<std::vector<double>> boxes = {{-200, 50, -100, 450}, {1286, 50, 1236, 410}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Line& l = r.flyBornPlaces[i];
        EXPECT_EQ((std::vector<double>{l.beginX, l.beginY, l.endX, l.endY}), boxes[i]) << i;
    }
    EXPECT_EQ(KLG::getProxy<MapProxy>(MapProxy::NAME)->getLevelPartGoal(row.name), 700);
}

TEST(ChapterCParts, EachPartIsItsRecordAndRosterOverTheOneLoop) {
    GameChapters::registerAll();
    ASSERT_EQ(GameGenerators::partCount(2), int(table().size()));
    for (int p = 0; p < int(table().size()); ++p) {
        const Row& row = table()[std::size_t(p)];
        SCOPED_TRACE(row.cls);
        playtest::PlayRig rig;
        chaptertest::loadChapterC(rig);
        // Made as the state engine makes it: from the chapter table, with no arguments.
        const auto factory = GameGenerators::getLevelPartDefination(2, p);
        ASSERT_TRUE(factory);
        rig.openPart(factory());
        CGameScreenLevelLayer& part = *rig.part;
        EXPECT_EQ(part.className(), row.cls);
        ASSERT_TRUE(part.gameData);
        checkRecord(*part.gameData, row, p);

        // hunts: the prey in the table's order, no gold fly, none may land; the prey
        // holder holds them in that order, then the bees.
        std::vector<std::string> kinds;
        for (const PreyRow& r : row.prey)
            for (int i = 0; i < r.count; ++i) kinds.push_back(kindName(r.kind));
        const int prey = int(kinds.size());
        ASSERT_EQ(int(part.hunts.size()), prey);
        for (int i = 0; i < prey; ++i) {
            EXPECT_EQ(std::string(part.hunts[std::size_t(i)]->className()), kinds[std::size_t(i)]) << i;
            EXPECT_FALSE(part.hunts[std::size_t(i)]->landable) << i;
        }
        ASSERT_EQ(part.flysHolder->numChildren(), prey + row.bees);
        for (int i = prey; i < part.flysHolder->numChildren(); ++i)
            EXPECT_EQ(std::string(part.flysHolder->getChildAt(i)->className()), "Hunter01") << i;

        // The gaps: each prey row's from the roster (the plain fly keeps its own), each bee
        // its own from the table.
        const auto& rows = part.roster().prey;
        ASSERT_EQ(rows.size(), row.prey.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].kind, row.prey[i].kind) << i;
            EXPECT_EQ(rows[i].count, row.prey[i].count) << i;
            if (rows[i].kind != PreyKind::Avf01) {
                EXPECT_EQ(rows[i].gap, row.prey[i].gap) << i;
            }
        }
        ASSERT_EQ(int(part.hunters.size()), row.bees);
        for (const auto& bee : part.hunters) {
            const auto* hunter = dynamic_cast<const Hunter01*>(bee.get());
            ASSERT_TRUE(hunter);
            EXPECT_EQ(hunter->birthGab, row.beeGap);
        }

        // The bonuses come from the spider emitter, drawn above everything else on the
        // play layer; its step runs after the prey's and before the bees'.
        const auto emitter = std::dynamic_pointer_cast<BonusCitySpiderEmitter>(part.bonusHolderEmitter);
        ASSERT_TRUE(emitter);
        EXPECT_EQ(emitter->birthGab, RandomIntGap(20, 500));
        EXPECT_EQ(part.playLayer->getChildAt(part.playLayer->numChildren() - 1), emitter);
        EXPECT_EQ(part.playLayer->getChildAt(part.playLayer->numChildren() - 2), part.flysHolder);
        EXPECT_EQ(part.updates.length(), prey + 1 + row.bees);

        // The pond under everything, drawn without blending; no turtle; the frog low on
        // the bank.
        const auto background = std::dynamic_pointer_cast<display::Image>(part.playLayer->getChildAt(0));
        ASSERT_TRUE(background);
        EXPECT_EQ(background->texture(), KLG::assetMan()->getTexture(AssetsENUM::L3BG));
        EXPECT_FALSE(part.turtleChar);
        EXPECT_EQ(part.frog->x(), 580);
        EXPECT_EQ(part.frog->y(), 640);

        // The aim box's left edge lies at x = 40; the tongue takes 60 frames.
        EXPECT_DOUBLE_EQ(part.blA, 540);
        EXPECT_EQ(part.attackSpeed, 60);
        EXPECT_EQ(CGameScreenLevelLayer::showsAdvertAtStart(part.gameData->levelNumber, part.gameData->partNumber),
                  row.advert);
    }
}

}  // namespace
