/*
 * Builds chapter C rosters from one ChapterRoster, made on the first call and then reused.
 */
#include "game/levels/levelc/LevelCRoster.hpp"

#include <utility>

#include "game/levels/ChapterRoster.hpp"

namespace levelc {

PartRoster chapterRoster(std::vector<PreyRow> prey, int bees, RandomIntGap beeGap) {
    static const ChapterRoster pond(Background::Level3, BonusSource::SpiderEmitter);
    // The 0 is the gold fly count.
    return pond.part(std::move(prey), 0, bees, beeGap);
}

}  // namespace levelc
