/*
 * Passes a part's prey rows and counts on to one ChapterRoster that fixes the chapter's background
 * and bonus source.
 */
#include "game/levels/levelb/LevelBRoster.hpp"

#include <utility>

#include "game/levels/ChapterRoster.hpp"

namespace levelb {

PartRoster chapterRoster(std::vector<PreyRow> prey, int goldFlies, int bees, RandomIntGap beeGap) {
    // Built on the first call and reused by later ones.
    static const ChapterRoster road(Background::Level2, BonusSource::GoldFlies);
    return road.part(std::move(prey), goldFlies, bees, beeGap);
}

}  // namespace levelb
