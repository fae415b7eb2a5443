// A chapter's table: a column a row leaves out takes the chapter's value, a column it
// writes is the part's own, and the record's spawn boxes follow the part's head.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/levels/ChapterTable.hpp"

namespace {

// Gives both tests the same two-row chapter, built on the first call and handed out as const, so
// neither test can change what the other reads.
const ChapterTable& table() {
    // Designated initializers have to follow the order in which the members are declared, so a new
    // column must go in at its declared place or the table won't compile.
    static const ChapterTable chapter{
        .everyPart = {
            .levelNumber = 3,
            .background = Background::Level4,
            .frogAtlas = FrogPicture::Dark,
            .ambianceSound = "ambience",
            .duration = 75,
            .frogLocation = {580, 680},
            .headPosition = {580, 500},
            .bonuses = {"potionbee"},
            .goldFlies = 2,
            .bees = 2,
            .beeGap = RandomIntGap(50, 1000),
        },
        .parts = {
            {.prey = {{PreyKind::Avf01, 3}}},
            {.duration = 70, .prey = {{PreyKind::Avf03, 2, RandomIntGap(5, 30)}}, .goldFlies = 1, .bees = 3,
             .beeGap = RandomIntGap(10, 20), .bonuses = std::vector<std::string>{"supertarget"}, .tongueSpeed = 45,
             .aimMargin = 15, .contactOrder = ContactOrder::PreyFirst, .frogAtlas = FrogPicture::Green,
             .frogLocation = display::Point{630, 715}, .headPosition = display::Point{630, 540}},
        },
    };
    return chapter;
}

// What a row's record and roster hold: the first row writes only its prey, the second
// departs from the chapter in every column.
struct Expected {
    std::string name;
    int duration;
    display::Point frog, head;
    // Where each box ends, 10 and 50 less than the head's y: a head at 500 gives 490 and 450, one
    // at 540 gives 530 and 490. Between the rows the frog moves down by 35 but the boxes by 40, as
    // the head does.
    double leftBoxBottom, rightBoxBottom;
    std::vector<std::string> bonuses;
    FrogPicture frogAtlas;
    int goldFlies, bees;
    RandomIntGap beeGap;
    // The chapter sets neither this nor the two fields below, so the first row's 60, 40 and
    // BeesFirst are defaults that come from outside this table.
    int tongueSpeed;
    double aimMargin;
    ContactOrder contactOrder;
};

TEST(ChapterTable, ARowTakesTheChaptersColumnsItLeavesOutAndItsHeadMovesTheSpawnBoxes) {
    const Expected rows[] = {
        {"partD1", 75, {580, 680}, {580, 500}, 490, 450, {"potionbee"}, FrogPicture::Dark, 2, 2, {50, 1000}, 60, 40,
         ContactOrder::BeesFirst},
        {"partD2", 70, {630, 715}, {630, 540}, 530, 490, {"supertarget"}, FrogPicture::Green, 1, 3, {10, 20}, 45, 15,
         ContactOrder::PreyFirst},
    };
    for (int part = 0; part < 2; ++part) {
        const Expected& row = rows[part];
        SCOPED_TRACE(row.name);
        // A new record for each part, so a value filled in for the first can't hide a column that
        // fill() fails to write for the second.
        CGamePartData record;
        table().fill(part, record);
        EXPECT_EQ(record.name, row.name);
        EXPECT_EQ(record.levelNumber, 3);
        EXPECT_EQ(record.partNumber, part);
        EXPECT_EQ(record.duration, row.duration);
        EXPECT_EQ(record.frogLocation, row.frog);
        EXPECT_EQ(record.headPosition, row.head);
        EXPECT_EQ(record.ambianceSound, "ambience");
        EXPECT_EQ(record.bonuses, row.bonuses);
        ASSERT_EQ(record.flyBornPlaces.size(), 2u);
        EXPECT_EQ(record.flyBornPlaces[0].endY, row.leftBoxBottom);
        EXPECT_EQ(record.flyBornPlaces[1].endY, row.rightBoxBottom);

        const PartRoster roster = table().roster(part);
        EXPECT_EQ(roster.background, Background::Level4);
        EXPECT_EQ(roster.frogAtlas, row.frogAtlas);
        EXPECT_FALSE(roster.decoration);
        EXPECT_EQ(roster.goldFlies, row.goldFlies);
        EXPECT_EQ(roster.bees, row.bees);
        EXPECT_EQ(roster.beeGap, row.beeGap);
        EXPECT_EQ(roster.tongueSpeed, row.tongueSpeed);
        EXPECT_EQ(roster.aimMargin, row.aimMargin);
        EXPECT_EQ(roster.contactOrder, row.contactOrder);
    }
    // Prey has no column in Expected, so it is checked here. The first row holds Avf01 and the
    // second Avf03, which shows that the roster came from the right row.
    EXPECT_EQ(table().roster(1).prey[0].kind, PreyKind::Avf03);
}

// The table has rows 0 and 1, so 2 is the first index past the end and -1 the first before the
// start; one is tried on fill(), the other on roster().
TEST(ChapterTable, APartWithoutARowIsAnError) {
    CGamePartData record;
    EXPECT_THROW(table().fill(2, record), std::out_of_range);
    EXPECT_THROW(table().roster(-1), std::out_of_range);
}

}  // namespace
