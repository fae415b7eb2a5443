/*
 * Resolves one row of a chapter's table into the two things a play layer is built from, its record
 * and its roster. Both look the row up by the same index, and a column the row leaves unset falls
 * back to the chapter's value.
 */
#include "game/levels/ChapterTable.hpp"

void ChapterTable::fill(int partNumber, CGamePartData& record) const {
    // A negative index turns into a huge size_t, so it throws like one past the end, before the
    // record is touched.
    const PartRow& row = parts.at(std::size_t(partNumber));
    // Level 2 with part 4 gives 'A' + 2 and 4 + 1, so "partC5".
    record.name = "part" + std::string(1, char('A' + everyPart.levelNumber)) + std::to_string(partNumber + 1);
    record.partNumber = partNumber;
    record.levelNumber = everyPart.levelNumber;
    record.ambianceSound = everyPart.ambianceSound;
    record.duration = row.duration.value_or(everyPart.duration);
    record.frogLocation = row.frogLocation.value_or(everyPart.frogLocation);
    record.headPosition = row.headPosition.value_or(everyPart.headPosition);
    // A copy for every play, so all the landing places start free, a repeat included.
    record.placePoints = everyPart.placePoints;
    // Needs the head position resolved above, since a row may override the chapter's.
    record.flyBornPlaces = CGamePartData::standardBornPlaces(record.headPosition.y);
    // A row's list replaces the chapter's rather than adding to it, and a written empty list
    // counts as set.
    record.bonuses = row.bonuses.value_or(everyPart.bonuses);
}

// Decoration, prey and landable come from the row alone, with no chapter value behind them;
// ambienceAtStart has no column and stays true.
PartRoster ChapterTable::roster(int partNumber) const {
    const PartRow& row = parts.at(std::size_t(partNumber));
    return PartRoster{
        .background = everyPart.background,
        .frogAtlas = row.frogAtlas.value_or(everyPart.frogAtlas),
        .decoration = row.decoration,
        .prey = row.prey,
        .landable = row.landable,
        .bonusSource = everyPart.bonusSource,
        .goldFlies = row.goldFlies.value_or(everyPart.goldFlies),
        .bees = row.bees.value_or(everyPart.bees),
        .beeGap = row.beeGap.value_or(everyPart.beeGap),
        .tongueSpeed = row.tongueSpeed.value_or(everyPart.tongueSpeed),
        .aimMargin = row.aimMargin.value_or(everyPart.aimMargin),
        .contactOrder = row.contactOrder.value_or(everyPart.contactOrder),
    };
}
