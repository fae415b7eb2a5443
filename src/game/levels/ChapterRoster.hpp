#pragma once
#include <vector>

#include "game/core/play/PartRoster.hpp"

// The scene every part of a later story chapter shares: its background and its bonus
// source, with the green frog, no decoration, no landing fly, the aim box from x = 40 and
// bees tested before prey. A part's roster is this scene with its own prey rows, gold
// flies and bees.
class ChapterRoster {
public:
    ChapterRoster(Background background, BonusSource bonusSource);

    PartRoster part(std::vector<PreyRow> prey, int goldFlies, int bees, RandomIntGap beeGap) const;

private:
    Background background_;
    BonusSource bonusSource_;
};
