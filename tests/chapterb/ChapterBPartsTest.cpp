// The nine parts of chapter B, each built as the state engine builds it with the chapter's
// pictures loaded, against the chapter's table: who is in the scene and in which order,
// the gaps they wait between flights, the road and no decoration, where the aim box
// begins, which part asks for an advert.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "game/levels/levelb/LevelBAssetsGroup.hpp"
#include "game/levels/levelb/part1/LevelBPartA.hpp"
#include "game/levels/levelb/part2/LevelBPartB.hpp"
#include "game/levels/levelb/part3/LevelBPartC.hpp"
#include "game/levels/levelb/part4/LevelBPartD.hpp"
#include "game/levels/levelb/part5/LevelBPartE.hpp"
#include "game/levels/levelb/part6/LevelBPartF.hpp"
#include "game/levels/levelb/part7/LevelBPartG.hpp"
#include "game/levels/levelb/part8/LevelBPartH.hpp"
#include "game/levels/levelb/part9/LevelBPartK.hpp"
#include "game/library/charecters/hunters/hunterA/Hunter01.hpp"
#include "game/library/charecters/hunts/goldfly/GoldFly.hpp"
#include "platform/display/Image.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"
#include "tests/play/PlayRig.hpp"

namespace {

using Make = std::function<std::shared_ptr<CGameScreenLevelLayer>()>;

template <class Part>
Make make() {
    return [] { return std::make_shared<Part>(); };
}

struct Row {
    std::string cls, name;
    Make build;
    int flies;             // plain flies, first in the prey list
    int bloodSuckers;      // then the blood-sucking flies
    RandomIntGap suckGap;  // their gap
    int goldFlies, bees;
    RandomIntGap beeGap;
    bool advert;
};

// The roster's prey rows a row of the table stands for: the plain flies (their own gap),
// then the blood-sucking flies.
std::vector<PreyRow> preyRows(const Row& row) {
    std::vector<PreyRow> rows;
    if (row.flies > 0) rows.push_back({PreyKind::Avf01, row.flies});
    if (row.bloodSuckers > 0) rows.push_back({PreyKind::Avf02, row.bloodSuckers, row.suckGap});
    return rows;
}

const std::vector<Row>& table() {
    static const std::vector<Row> rows = {
        {"LevelBPartA", "partB1", make<levelb::part1::LevelBPartA>(), 3, 0, {}, 1, 1, {300, 600}, false},
        {"LevelBPartB", "partB2", make<levelb::part2::LevelBPartB>(), 3, 0, {}, 2, 1, {300, 600}, true},
        {"LevelBPartC", "partB3", make<levelb::part3::LevelBPartC>(), 3, 1, {150, 400}, 2, 1, {300, 600}, false},
        {"LevelBPartD", "partB4", make<levelb::part4::LevelBPartD>(), 2, 1, {150, 400}, 2, 2, {200, 1000}, false},
        {"LevelBPartE", "partB5", make<levelb::part5::LevelBPartE>(), 2, 1, {150, 400}, 2, 2, {200, 1000}, true},
        {"LevelBPartF", "partB6", make<levelb::part6::LevelBPartF>(), 2, 2, {100, 400}, 1, 2, {200, 1000}, false},
        {"LevelBPartG", "partB7", make<levelb::part7::LevelBPartG>(), 2, 2, {100, 400}, 1, 2, {200, 1000}, false},
        {"LevelBPartH", "partB8", make<levelb::part8::LevelBPartH>(), 2, 3, {20, 600}, 1, 2, {100, 1000}, true},
        {"LevelBPartK", "partB9", make<levelb::part9::LevelBPartK>(), 0, 3, {10, 600}, 1, 3, {50, 1000}, false},
    };
    return rows;
}

// The parts' rig with chapter B's pictures loaded, as the state engine loads them.
void loadChapterB(playtest::PlayRig& rig) {
    bool loaded = false;
    rig.rig.assets().loadGroup(std::make_shared<LevelBAssetsGroup>(), [&](const auto&) { loaded = true; });
    for (int i = 0; i < 200 && !loaded; ++i) rig.rig.frame();
    ASSERT_TRUE(loaded) << "chapter B's pictures";
}

TEST(ChapterBParts, EachPartBuildsItsRosterOverTheOneLoop) {
    for (const Row& row : table()) {
        SCOPED_TRACE(row.cls);
        playtest::PlayRig rig;
        loadChapterB(rig);
        rig.openPart(row.build());
        CGameScreenLevelLayer& part = *rig.part;
        EXPECT_EQ(part.className(), row.cls);
        ASSERT_TRUE(part.gameData);
        EXPECT_EQ(part.gameData->name, row.name);

        // hunts: the plain flies, the blood-sucking flies, then the gold flies; the prey
        // holder holds them in that order, then the bees. No fly may land.
        const int prey = row.flies + row.bloodSuckers + row.goldFlies;
        const auto kindAt = [&](int i) -> std::string {
            if (i < row.flies) return "Avf01";
            if (i < row.flies + row.bloodSuckers) return "Avf02";
            return i < prey ? "GoldFly" : "Hunter01";
        };
        ASSERT_EQ(int(part.hunts.size()), prey);
        for (int i = 0; i < prey; ++i) {
            EXPECT_EQ(std::string(part.hunts[std::size_t(i)]->className()), kindAt(i)) << i;
            EXPECT_FALSE(part.hunts[std::size_t(i)]->landable) << i;
        }
        ASSERT_EQ(part.flysHolder->numChildren(), prey + row.bees);
        for (int i = 0; i < part.flysHolder->numChildren(); ++i)
            EXPECT_EQ(std::string(part.flysHolder->getChildAt(i)->className()), kindAt(i)) << i;

        // The gaps: the blood-sucking flies' from the roster, the gold flies' 200 to 1200,
        // each bee its own from the table.
        const auto& rows = part.roster().prey;
        const auto expected = preyRows(row);
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].kind, expected[i].kind) << i;
            EXPECT_EQ(rows[i].count, expected[i].count) << i;
            if (rows[i].kind != PreyKind::Avf01) {
                EXPECT_EQ(rows[i].gap, expected[i].gap) << i;
            }
        }
        for (int i = row.flies + row.bloodSuckers; i < prey; ++i)
            EXPECT_EQ(dynamic_cast<const GoldFly&>(*part.hunts[std::size_t(i)]).birthGab, RandomIntGap(200, 1200));
        ASSERT_EQ(int(part.hunters.size()), row.bees);
        for (const auto& bee : part.hunters) {
            const auto* hunter = dynamic_cast<const Hunter01*>(bee.get());
            ASSERT_TRUE(hunter);
            EXPECT_EQ(hunter->birthGab, row.beeGap);
        }

        // The road under everything, drawn without blending; no turtle.
        const auto background = std::dynamic_pointer_cast<display::Image>(part.playLayer->getChildAt(0));
        ASSERT_TRUE(background);
        EXPECT_EQ(background->texture(), KLG::assetMan()->getTexture(AssetsENUM::L2BG));
        EXPECT_FALSE(part.turtleChar);

        // The aim box's left edge lies at x = 40; the tongue takes 60 frames.
        EXPECT_DOUBLE_EQ(part.blA, 540);
        EXPECT_EQ(part.attackSpeed, 60);
        EXPECT_EQ(CGameScreenLevelLayer::showsAdvertAtStart(part.gameData->levelNumber, part.gameData->partNumber),
                  row.advert);
    }
}

}  // namespace
