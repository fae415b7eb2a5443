#include "game/levels/levelf/LevelFChapter.hpp"

#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"

// Chapter F, the dirty: the pond in the storm, the dropping fly in every part, two gold
// flies of which one at a time carries a bonus, and in F4 and F6 the frog standing 15
// lower on the bank (its head, the spawn boxes and where droppings land follow it).
const ChapterTable& levelf::Chapter::table() {
    using K = PreyKind;
    static const display::Point lowerFrog{630, 715};
    static const display::Point lowerHead{630, 540};
    // F9 and F10 are one scene; only their time differs.
    static const PartRow lastScene{
        .prey = {{K::Avf05, 3, RandomIntGap(10, 450)}, {K::Avf02, 2, RandomIntGap(10, 1000)},
                 {K::DragonFly, 3, RandomIntGap(10, 1000)}},
        .bees = 3,
    };
    static const ChapterTable dirty{
        .everyPart = {
            .levelNumber = 5,
            .background = Background::Level6,
            .ambianceSound = SoundList::AMBIANCE_A6,
            .duration = 80,
            .frogLocation = {630, 700},
            .headPosition = {630, 525},
            .bonuses = {Bonus::BONUS_POTION_BEE, Bonus::BONUS_POTION_FLY, Bonus::BONUS_SUPERTARGET,
                        Bonus::BONUS_SUPERSPEED, Bonus::BONUS_SUPERTANGUE},
            .goldFlies = 2,
            .bees = 1,
            .beeGap = RandomIntGap(50, 1000),
        },
        .parts = {
            {.duration = 70, .prey = {{K::Avf05, 2, RandomIntGap(10, 320)}, {K::Avf02, 1, RandomIntGap(10, 600)}}},
            {.duration = 70,
             .prey = {{K::Avf05, 3, RandomIntGap(10, 320)}, {K::Avf02, 1, RandomIntGap(10, 600)},
                      {K::DragonFly, 1, RandomIntGap(200, 1100)}}},
            {.duration = 70,
             .prey = {{K::Avf05, 3, RandomIntGap(10, 320)}, {K::Avf02, 2, RandomIntGap(10, 600)},
                      {K::DragonFly, 1, RandomIntGap(200, 1200)}}},
            {.prey = {{K::Avf05, 3, RandomIntGap(10, 320)}, {K::DragonFly, 2, RandomIntGap(10, 500)}},
             .frogLocation = lowerFrog, .headPosition = lowerHead},
            {.prey = {{K::Avf05, 3, RandomIntGap(10, 450)}, {K::DragonFly, 2, RandomIntGap(10, 600)}}},
            {.prey = {{K::Avf05, 3, RandomIntGap(10, 450)}, {K::DragonFly, 3, RandomIntGap(10, 800)}},
             .frogLocation = lowerFrog, .headPosition = lowerHead},
            {.prey = {{K::Avf05, 3, RandomIntGap(10, 450)}, {K::Avf02, 1, RandomIntGap(10, 1000)},
                      {K::DragonFly, 3, RandomIntGap(10, 800)}},
             .bees = 2},
            {.prey = {{K::Avf05, 3, RandomIntGap(10, 450)}, {K::Avf02, 1, RandomIntGap(10, 1000)},
                      {K::DragonFly, 3, RandomIntGap(10, 800)}},
             .bees = 3},
            lastScene,
            [] {
                PartRow last = lastScene;
                last.duration = 90;
                return last;
            }(),
        },
    };
    return dirty;
}
