/*
 * Stamps out part rosters that share one scene: the constructor keeps the background and bonus
 * source, and each call adds a part's own characters.
 */
#include "game/levels/ChapterRoster.hpp"

#include <utility>

ChapterRoster::ChapterRoster(Background background, BonusSource bonusSource)
    : background_(background), bonusSource_(bonusSource) {}

// The prey list is taken by value and moved into the roster. Tongue speed and ambienceAtStart are
// not named here, so they keep the PartRoster defaults of 60 and true.
PartRoster ChapterRoster::part(std::vector<PreyRow> prey, int goldFlies, int bees, RandomIntGap beeGap) const {
    return PartRoster{
        .background = background_,
        .frogAtlas = FrogPicture::Green,
        .decoration = std::nullopt,
        .prey = std::move(prey),
        .landable = {},
        .bonusSource = bonusSource_,
        .goldFlies = goldFlies,
        .bees = bees,
        .beeGap = beeGap,
        .aimMargin = 40,
        .contactOrder = ContactOrder::BeesFirst,
    };
}
