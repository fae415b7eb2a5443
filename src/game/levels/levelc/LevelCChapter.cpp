/*
 * Holds the settings of chapter C as one table: values common to the whole chapter, then one row
 * for each of its nine parts. The table is built on the first call and handed out by reference
 * afterwards, so callers share one object. The fly potion list is made before the table because
 * the last two rows take their bonuses from it.
 */
#include "game/levels/levelc/LevelCChapter.hpp"

#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"

// Chapter C, captivity: the frog a little higher on the bank than in the other chapters,
// no fly lands, and the bonuses come from the hanging spiders (no gold fly).
const ChapterTable& levelc::Chapter::table() {
    // C8 and C9 add the fly potion against their blood-sucking fly.
    static const std::vector<std::string> withFlyPotion = {Bonus::BONUS_POTION_BEE, Bonus::BONUS_POTION_FLY,
                                                           Bonus::BONUS_SUPERTARGET, Bonus::BONUS_SUPERSPEED};
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // entry goes in at its declared place. Rows stand in play order, the first for C1 and the
    // ninth for C9. A row writes what sets it apart: C3 names no .beeGap, which leaves the 50 to
    // 1000 of .everyPart, the same gap LevelCPartC passes, while C1 and C2 write 50 to 1100.
    static const ChapterTable captivity{
        .everyPart = {
            .levelNumber = 2,
            .background = Background::Level3,
            .bonusSource = BonusSource::SpiderEmitter,
            .ambianceSound = SoundList::AMBIANCE_A3,
            .frogLocation = {580, 640},
            .headPosition = {580, 460},
            .bonuses = {Bonus::BONUS_POTION_BEE, Bonus::BONUS_SUPERTARGET, Bonus::BONUS_SUPERSPEED},
            .beeGap = RandomIntGap(50, 1000),
        },
        .parts = {
            {.duration = 55, .prey = {{PreyKind::Avf01, 2}}, .bees = 3, .beeGap = RandomIntGap(50, 1100)},
            {.duration = 75, .prey = {{PreyKind::Avf01, 2}, {PreyKind::Avf03, 1, RandomIntGap(10, 100)}},
             .bees = 3, .beeGap = RandomIntGap(50, 1100)},
            {.duration = 80, .prey = {{PreyKind::Avf01, 2}, {PreyKind::Avf03, 1, RandomIntGap(10, 100)}}, .bees = 2},
            {.duration = 80,
             .prey = {{PreyKind::Avf01, 1}, {PreyKind::Avf03, 2, RandomIntGap(10, 100)},
                      {PreyKind::DragonFly, 1, RandomIntGap(10, 800)}},
             .bees = 2},
            {.duration = 70, .prey = {{PreyKind::Avf01, 1}, {PreyKind::Avf03, 2, RandomIntGap(10, 100)}}, .bees = 2},
            {.duration = 75, .prey = {{PreyKind::Avf03, 2, RandomIntGap(10, 100)}}, .bees = 2},
            {.duration = 75,
             .prey = {{PreyKind::Avf03, 2, RandomIntGap(10, 100)}, {PreyKind::DragonFly, 1, RandomIntGap(10, 800)}},
             .bees = 2},
            {.duration = 80,
             .prey = {{PreyKind::Avf02, 1, RandomIntGap(50, 200)}, {PreyKind::Avf03, 3, RandomIntGap(10, 100)},
                      {PreyKind::DragonFly, 1, RandomIntGap(10, 800)}},
             .bees = 3, .bonuses = withFlyPotion},
            {.duration = 85,
             .prey = {{PreyKind::Avf02, 1, RandomIntGap(50, 200)}, {PreyKind::Avf03, 3, RandomIntGap(10, 100)}},
             .bees = 3, .bonuses = withFlyPotion},
        },
    };
    // The reference stays valid after the return because the table is static.
    return captivity;
}
