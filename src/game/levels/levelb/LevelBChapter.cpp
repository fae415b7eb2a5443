/*
 * Holds the second chapter's table, from which its parts' records and rosters are filled. The nine
 * rows stand in the order of the chapter's part list, so moving a row gives its characters to
 * another part. Along the rows Avf01 thins out from three to none while Avf02 and the bees rise to
 * three each.
 */
#include "game/levels/levelb/LevelBChapter.hpp"

#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"

// Chapter B, on the road: the frog low on the road, no fly lands, every gold fly may carry
// any of the three bonuses.
const ChapterTable& levelb::Chapter::table() {
    // Built once, on the first call. Only the first row writes a duration, 60 seconds; the other
    // eight take the chapter's 80. Tongue speed and aim margin are written nowhere here, so every
    // part gets the column defaults of 60 and 40. With no landing places, the rows leave landable
    // empty too.
    static const ChapterTable road{
        .everyPart = {
            .levelNumber = 1,
            .background = Background::Level2,
            .bonusSource = BonusSource::GoldFlies,
            .ambianceSound = SoundList::AMBIANCE_A2,
            .duration = 80,
            .frogLocation = {580, 680},
            .headPosition = {580, 500},
            .bonuses = {Bonus::BONUS_POTION_BEE, Bonus::BONUS_POTION_FLY, Bonus::BONUS_SUPERTARGET},
        },
        .parts = {
            {.duration = 60, .prey = {{PreyKind::Avf01, 3}},
             .goldFlies = 1, .bees = 1, .beeGap = RandomIntGap(300, 600)},
            {.prey = {{PreyKind::Avf01, 3}},
             .goldFlies = 2, .bees = 1, .beeGap = RandomIntGap(300, 600)},
            {.prey = {{PreyKind::Avf01, 3}, {PreyKind::Avf02, 1, RandomIntGap(150, 400)}},
             .goldFlies = 2, .bees = 1, .beeGap = RandomIntGap(300, 600)},
            {.prey = {{PreyKind::Avf01, 2}, {PreyKind::Avf02, 1, RandomIntGap(150, 400)}},
             .goldFlies = 2, .bees = 2, .beeGap = RandomIntGap(200, 1000)},
            {.prey = {{PreyKind::Avf01, 2}, {PreyKind::Avf02, 1, RandomIntGap(150, 400)}},
             .goldFlies = 2, .bees = 2, .beeGap = RandomIntGap(200, 1000)},
            {.prey = {{PreyKind::Avf01, 2}, {PreyKind::Avf02, 2, RandomIntGap(100, 400)}},
             .goldFlies = 1, .bees = 2, .beeGap = RandomIntGap(200, 1000)},
            {.prey = {{PreyKind::Avf01, 2}, {PreyKind::Avf02, 2, RandomIntGap(100, 400)}},
             .goldFlies = 1, .bees = 2, .beeGap = RandomIntGap(200, 1000)},
            {.prey = {{PreyKind::Avf01, 2}, {PreyKind::Avf02, 3, RandomIntGap(20, 600)}},
             .goldFlies = 1, .bees = 2, .beeGap = RandomIntGap(100, 1000)},
            {.prey = {{PreyKind::Avf02, 3, RandomIntGap(10, 600)}},
             .goldFlies = 1, .bees = 3, .beeGap = RandomIntGap(50, 1000)},
        },
    };
    // The table lives until the program ends, so the reference stays valid between plays.
    return road;
}
