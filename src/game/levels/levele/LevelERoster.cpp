/*
 * Builds a part's roster from one scene that the whole chapter shares.
 */
#include "game/levels/levele/LevelERoster.hpp"

#include <utility>

#include "game/levels/ChapterRoster.hpp"

namespace levele {

PartRoster chapterRoster(std::vector<PreyRow> prey, int bees, int tongueSpeed) {
    // Made on the first call and reused by the later ones.
    static const ChapterRoster sunset(Background::Level5, BonusSource::GoldFlies);
    PartRoster roster = sunset.part(std::move(prey), 1, bees, RandomIntGap(50, 1000));
    roster.tongueSpeed = tongueSpeed;
    return roster;
}

}  // namespace levele
