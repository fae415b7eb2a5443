// What the story chapters' part tests share: a part record checked field by field against
// the one a test expects, the class each prey kind is built as, and the tongue held still
// at the head.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/core/data/CGamePartData.hpp"
#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "game/core/play/PartRoster.hpp"

namespace chapterplay {

// Every field of the record as the test expects it.
inline void expectRecord(const CGamePartData& actual, const CGamePartData& expected) {
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.levelNumber, expected.levelNumber);
    EXPECT_EQ(actual.partNumber, expected.partNumber);
    EXPECT_EQ(actual.duration, expected.duration);
    EXPECT_EQ(actual.frogLocation, expected.frogLocation);
    EXPECT_EQ(actual.headPosition, expected.headPosition);
    EXPECT_EQ(actual.ambianceSound, expected.ambianceSound);
    EXPECT_EQ(actual.bonuses, expected.bonuses);
    ASSERT_EQ(actual.placePoints.size(), expected.placePoints.size());
    for (std::size_t i = 0; i < actual.placePoints.size(); ++i) {
        const PlacePoint &a = actual.placePoints[i], &e = expected.placePoints[i];
        EXPECT_EQ((std::vector<double>{a.x, a.y, a.zscale}), (std::vector<double>{e.x, e.y, e.zscale})) << i;
    }
    ASSERT_EQ(actual.flyBornPlaces.size(), expected.flyBornPlaces.size());
    for (std::size_t i = 0; i < actual.flyBornPlaces.size(); ++i) {
        const Line &a = actual.flyBornPlaces[i], &e = expected.flyBornPlaces[i];
        EXPECT_EQ((std::vector<double>{a.beginX, a.beginY, a.endX, a.endY}),
                  (std::vector<double>{e.beginX, e.beginY, e.endX, e.endY}))
            << "spawn box " << i;
    }
}

// The class a prey kind is built as.
inline std::string preyClassName(PreyKind kind) {
    static const std::map<PreyKind, std::string> names = {
        {PreyKind::Avf01, "Avf01"},         {PreyKind::Avf02, "Avf02"}, {PreyKind::Avf02B, "Avf02B"},
        {PreyKind::Avf03, "Avf03"},         {PreyKind::DragonFly, "DragonFly"}, {PreyKind::Avf04, "Avf04"},
        {PreyKind::Avf05, "Avf05"},         {PreyKind::Avf06, "Avf06"}, {PreyKind::GoldFly, "GoldFly"},
    };
    const auto found = names.find(kind);
    return found == names.end() ? "?" : found->second;
}

// The class names the rows' prey are built as, in the rows' order, a name a character.
inline std::vector<std::string> preyClassNames(const std::vector<PreyRow>& rows) {
    std::vector<std::string> names;
    for (const PreyRow& row : rows)
        for (int i = 0; i < row.count; ++i) names.push_back(preyClassName(row.kind));
    return names;
}

// The shot held still at the head while the tongue is out, its catch box (100 × 100)
// around the tongue's tip.
inline void holdTipAtTheHead(CGameScreenLevelLayer& part) {
    part.targetShotX = part.dummyHit->x();
    part.targetShotY = part.dummyHit->y();
    part.targetShotWidth = 300;
    part.shoted = true;
    part.toHome = false;
    part.t = 0;
    part.comboCount = 0;
    part.dummyHit->setVisible(true);
    part.targetArea = {part.dummyHit->x() - 50, part.dummyHit->y() - 50, 100, 100};
}

}  // namespace chapterplay
