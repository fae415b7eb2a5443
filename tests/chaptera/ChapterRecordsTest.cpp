// The seven part records of chapter A against the chapter's table of values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/levels/levela/part1/LevelPartData.hpp"
#include "game/levels/levela/part2/LevelPartData.hpp"
#include "game/levels/levela/part3/LevelPartData.hpp"
#include "game/levels/levela/part4/LevelPartData.hpp"
#include "game/levels/levela/part5/LevelPartData.hpp"
#include "game/levels/levela/part6/LevelPartData.hpp"
#include "game/levels/levela/part7/LevelPartData.hpp"

namespace {

using Bonuses = std::vector<std::string>;

// Pairs one part's record with the values that change from part to part; what the whole chapter
// shares is written in the test body instead. The record is held through its base type because the
// seven classes have the same name in different namespaces, and a base pointer lets them sit in
// one list.
struct Row {
    std::shared_ptr<CGamePartData> record;
    std::string name;
    int partNumber;
    Bonuses bonuses;
};

// Builds new records on each call. The part number counts from zero while the name counts from
// one, so "partA1" goes with 0 and "partA7" with 6.
std::vector<Row> rows() {
    // Bonus lists are compared as vectors, so order counts: from the fifth part on, "potionbee"
    // has to stand before "supertarget".
    const Bonuses target = {"supertarget"}, potionOrTarget = {"potionbee", "supertarget"};
    return {
        {std::make_shared<levela::part1::LevelPartData>(), "partA1", 0, target},
        {std::make_shared<levela::part2::LevelPartData>(), "partA2", 1, target},
        {std::make_shared<levela::part3::LevelPartData>(), "partA3", 2, target},
        {std::make_shared<levela::part4::LevelPartData>(), "partA4", 3, target},
        {std::make_shared<levela::part5::LevelPartData>(), "partA5", 4, potionOrTarget},
        {std::make_shared<levela::part6::LevelPartData>(), "partA6", 5, potionOrTarget},
        {std::make_shared<levela::part7::LevelPartData>(), "partA7", 6, potionOrTarget},
    };
}

TEST(ChapterARecords, EachPartHasItsNameIndexAndBonusesAndTheChaptersCommonValues) {
    for (const Row& row : rows()) {
        const CGamePartData& r = *row.record;
        SCOPED_TRACE(row.name);
        EXPECT_EQ(r.name, row.name);
        EXPECT_EQ(r.levelNumber, 0);
        EXPECT_EQ(r.partNumber, row.partNumber);
        EXPECT_EQ(r.bonuses, row.bonuses);
        EXPECT_EQ(r.duration, 60);
        EXPECT_EQ(r.frogLocation, (display::Point{580, 650}));
        EXPECT_EQ(r.headPosition, (display::Point{580, 470}));
        EXPECT_EQ(r.ambianceSound, "sounds/ambiance/ambiance_classic_level_1.mp3");

        struct Place {
            double x, y, zscale;
        };
        const Place places[] = {{967, 400, 0.9}, {179, 391.8, 1}, {746, 173, 0.7}, {337, 388, 0.7}};
        // A wrong count ends the test here, since the loop below would otherwise index past the
        // end of the record's points.
        ASSERT_EQ(r.placePoints.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(r.placePoints[i].x, places[i].x) << i;
            EXPECT_DOUBLE_EQ(r.placePoints[i].y, places[i].y) << i;
            EXPECT_DOUBLE_EQ(r.placePoints[i].zscale, places[i].zscale) << i;
            EXPECT_FALSE(r.placePoints[i].full) << i;
        }

        // The left box, then the right one (whose x runs from right to left).
        const Line lines[] = {{-200, 50, -100, 460}, {1286, 50, 1236, 420}};
        ASSERT_EQ(r.flyBornPlaces.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const Line& l = r.flyBornPlaces[i];
            // Comparing the four numbers as one vector makes a failure print both boxes whole. The
            // bottoms are 10 and 50 less than the head's y of 470: 460 on the left, 420 on the
            // right.
            EXPECT_EQ((std::vector<double>{l.beginX, l.beginY, l.endX, l.endY}),
                      (std::vector<double>{lines[i].beginX, lines[i].beginY, lines[i].endX, lines[i].endY}))
                << "spawn box " << i;
        }
    }
}

}  // namespace
