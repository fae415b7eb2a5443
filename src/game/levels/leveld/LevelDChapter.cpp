#include "game/levels/leveld/LevelDChapter.hpp"

#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"

// Chapter D, escape: the night pond and the dark frog, two gold flies in every part (one of
// them carrying a bonus at a time, never the fly potion), two bees crossing (three in the
// last part), no fly lands.
const ChapterTable& leveld::Chapter::table() {
    using K = PreyKind;
    // D1 to D3: a fly, a splitting fly and a blinking fly.
    static const std::vector<PreyRow> firstThree = {
        {K::Avf01, 1}, {K::Avf03, 1, RandomIntGap(5, 20)}, {K::Avf04, 1, RandomIntGap(50, 250)}};
    static const ChapterTable escape{
        .everyPart = {
            .levelNumber = 3,
            .background = Background::Level4,
            .frogAtlas = FrogPicture::Dark,
            .bonusSource = BonusSource::GoldFlies,
            .ambianceSound = SoundList::AMBIANCE_A4,
            .duration = 75,
            .frogLocation = {580, 680},
            .headPosition = {580, 500},
            .bonuses = {Bonus::BONUS_POTION_BEE, Bonus::BONUS_SUPERTARGET, Bonus::BONUS_SUPERSPEED,
                        Bonus::BONUS_SUPERTANGUE},
            .goldFlies = 2,
            .bees = 2,
            .beeGap = RandomIntGap(50, 1000),
        },
        .parts = {
            {.prey = firstThree},
            {.duration = 70, .prey = firstThree},
            {.prey = firstThree},
            // D4: two dragonflies hunt the other flies; the tongue's tip meets the prey
            // before the bees in every pass.
            {.prey = {{K::Avf01, 1}, {K::Avf03, 2, RandomIntGap(5, 30)}, {K::Avf04, 2, RandomIntGap(50, 250)},
                      {K::DragonFly, 2, RandomIntGap(10, 600)}},
             .contactOrder = ContactOrder::PreyFirst},
            {.duration = 70, .prey = {{K::Avf03, 1, RandomIntGap(5, 20)}, {K::Avf04, 2, RandomIntGap(50, 350)}}},
            // D6 and D7: the second blood-sucking fly comes in.
            {.prey = {{K::Avf02B, 1, RandomIntGap(50, 150)}, {K::Avf03, 1, RandomIntGap(5, 20)},
                      {K::Avf04, 2, RandomIntGap(50, 350)}}},
            {.duration = 70,
             .prey = {{K::Avf02B, 1, RandomIntGap(50, 150)}, {K::Avf03, 1, RandomIntGap(5, 20)},
                      {K::Avf04, 3, RandomIntGap(50, 450)}}},
            // D8 to D10: blood-sucking and blinking flies only.
            {.prey = {{K::Avf02B, 2, RandomIntGap(50, 150)}, {K::Avf04, 3, RandomIntGap(50, 450)}}},
            {.prey = {{K::Avf02B, 2, RandomIntGap(50, 150)}, {K::Avf04, 2, RandomIntGap(50, 450)}}},
            {.prey = {{K::Avf02B, 3, RandomIntGap(60, 700)}, {K::Avf04, 2, RandomIntGap(50, 450)}}, .bees = 3},
        },
    };
    return escape;
}
