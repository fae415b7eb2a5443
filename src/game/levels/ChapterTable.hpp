#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/data/CGamePartData.hpp"
#include "game/core/play/PartRoster.hpp"

// What every part of a chapter shares: its index, its scene and the values its parts take
// unless their row says otherwise. The columns follow the roster's and the record's names.
struct ChapterColumns {
    int levelNumber = 0;  // chapter index from 0; the parts' names follow it ("partC5")
    Background background = Background::Level1;
    FrogPicture frogAtlas = FrogPicture::Green;
    BonusSource bonusSource = BonusSource::GoldFlies;
    std::string ambianceSound{};
    int duration = 60;  // seconds
    display::Point frogLocation{};
    display::Point headPosition{};  // the spawn boxes are measured from it
    std::vector<PlacePoint> placePoints{};
    std::vector<std::string> bonuses{};
    int goldFlies = 0;
    int bees = 0;
    RandomIntGap beeGap{};
    int tongueSpeed = 60;  // frames
    double aimMargin = 40;
    ContactOrder contactOrder = ContactOrder::BeesFirst;
};

// One part of a chapter: its characters, and any chapter column it departs from. Written
// with designated initialisers in this order; a column left out takes the chapter's value.
struct PartRow {
    std::optional<int> duration{};
    std::optional<Decoration> decoration{};  // none unless written
    std::vector<PreyRow> prey{};
    std::vector<int> landable{};  // indexes into prey
    std::optional<int> goldFlies{};
    std::optional<int> bees{};
    std::optional<RandomIntGap> beeGap{};
    std::optional<std::vector<std::string>> bonuses{};
    std::optional<int> tongueSpeed{};
    std::optional<double> aimMargin{};
    std::optional<ContactOrder> contactOrder{};
    std::optional<FrogPicture> frogAtlas{};
    std::optional<display::Point> frogLocation{};
    std::optional<display::Point> headPosition{};
};

// A chapter as one table: the chapter's columns, then a row a part in play order. A
// part's index is its row's place.
struct ChapterTable {
    ChapterColumns everyPart;
    std::vector<PartRow> parts{};

    // The part's record (name, indexes, positions, spawn boxes, bonuses, ambience) and
    // its roster; an index without a row throws std::out_of_range.
    void fill(int partNumber, CGamePartData& record) const;
    PartRoster roster(int partNumber) const;
};
