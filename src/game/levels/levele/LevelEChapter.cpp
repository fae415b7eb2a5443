#include "game/levels/levele/LevelEChapter.hpp"

#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"

// Chapter E, the ordeal at sunset: the frog at the middle of the bank, no fly lands, one
// gold fly in every part (the only bonus carrier, so every one of its lives carries a
// bonus), two bees but in the last part, and from the fourth part on the fruit fly and the
// faster tongue: 45 frames, which a sting that takes the super speed away gives back.
const ChapterTable& levele::Chapter::table() {
    // The first two parts offer no fly potion.
    static const std::vector<std::string> noFlyPotion = {Bonus::BONUS_POTION_BEE, Bonus::BONUS_SUPERTARGET,
                                                         Bonus::BONUS_SUPERSPEED, Bonus::BONUS_SUPERTANGUE};
    // The frog's own tongue in the first three parts.
    constexpr int frogsOwnTongue = 60;
    static const ChapterTable ordeal{
        .everyPart = {
            .levelNumber = 4,
            .background = Background::Level5,
            .bonusSource = BonusSource::GoldFlies,
            .ambianceSound = SoundList::AMBIANCE_A5,
            .duration = 70,
            .frogLocation = {610, 665},
            .headPosition = {610, 490},
            .bonuses = {Bonus::BONUS_POTION_BEE, Bonus::BONUS_POTION_FLY, Bonus::BONUS_SUPERTARGET,
                        Bonus::BONUS_SUPERSPEED, Bonus::BONUS_SUPERTANGUE},
            .goldFlies = 1,
            .bees = 2,
            .beeGap = RandomIntGap(50, 1000),
            .tongueSpeed = 45,
        },
        .parts = {
            {.duration = 75, .prey = {{PreyKind::Avf01, 2}, {PreyKind::Avf03, 1, RandomIntGap(25, 120)}},
             .bonuses = noFlyPotion, .tongueSpeed = frogsOwnTongue},
            {.prey = {{PreyKind::Avf02, 1, RandomIntGap(50, 250)}, {PreyKind::Avf03, 2, RandomIntGap(25, 120)}},
             .bonuses = noFlyPotion, .tongueSpeed = frogsOwnTongue},
            {.prey = {{PreyKind::Avf02, 1, RandomIntGap(50, 250)}, {PreyKind::Avf03, 2, RandomIntGap(25, 120)},
                      {PreyKind::DragonFly, 2, RandomIntGap(10, 500)}},
             .tongueSpeed = frogsOwnTongue},
            {.duration = 100, .prey = {{PreyKind::Avf02, 1, RandomIntGap(50, 250)}, {PreyKind::Avf06, 1, RandomIntGap(50, 220)}}},
            {.prey = {{PreyKind::Avf02B, 1, RandomIntGap(50, 250)}, {PreyKind::Avf06, 2, RandomIntGap(50, 220)}}},
            {.prey = {{PreyKind::Avf02B, 2, RandomIntGap(10, 350)}, {PreyKind::Avf06, 3, RandomIntGap(20, 320)},
                      {PreyKind::DragonFly, 2, RandomIntGap(10, 500)}}},
            {.prey = {{PreyKind::Avf02B, 2, RandomIntGap(10, 450)}, {PreyKind::Avf06, 3, RandomIntGap(20, 320)}}},
            {.prey = {{PreyKind::Avf02B, 2, RandomIntGap(10, 450)}, {PreyKind::Avf06, 4, RandomIntGap(20, 320)},
                      {PreyKind::DragonFly, 2, RandomIntGap(10, 500)}}},
            {.prey = {{PreyKind::Avf02B, 2, RandomIntGap(10, 450)}, {PreyKind::Avf02, 1, RandomIntGap(30, 550)},
                      {PreyKind::Avf06, 3, RandomIntGap(20, 320)}},
             .bees = 1},
        },
    };
    return ordeal;
}
