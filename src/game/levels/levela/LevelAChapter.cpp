#include "game/levels/levela/LevelAChapter.hpp"

#include "game/SoundList.hpp"
#include "game/bonus/Bonus.hpp"

// Chapter A, the morning pond: a minute a part, the frog at the middle of the bank, four
// places where a landing fly may sit, and the turtle swimming by.
const ChapterTable& levela::Chapter::table() {
    static const std::vector<std::string> potionOrTarget = {Bonus::BONUS_POTION_BEE, Bonus::BONUS_SUPERTARGET};
    static const ChapterTable tadpole{
        .everyPart = {
            .levelNumber = 0,
            .background = Background::Level1,
            .bonusSource = BonusSource::GoldFlies,
            .ambianceSound = SoundList::AMBIANCE_A1,
            .duration = 60,
            .frogLocation = {580, 650},
            .headPosition = {580, 470},
            .placePoints = {PlacePoint(967, 400, 0.9), PlacePoint(179, 391.8, 1), PlacePoint(746, 173, 0.7),
                            PlacePoint(337, 388, 0.7)},
            .bonuses = {Bonus::BONUS_SUPERTARGET},
        },
        .parts = {
            // A1: the aim box reaches to x = 15.
            {.decoration = Decoration{250, 320, 1}, .prey = {{PreyKind::Avf01, 6}}, .landable = {0, 1},
             .aimMargin = 15},
            {.decoration = Decoration{330, 320, 1}, .prey = {{PreyKind::Avf01, 6}}, .landable = {0, 1}},
            {.decoration = Decoration{330, 320, 1}, .prey = {{PreyKind::Avf01, 4}}, .landable = {0}, .goldFlies = 1},
            {.decoration = Decoration{400, 270, 1}, .prey = {{PreyKind::Avf01, 4}}, .landable = {0}, .goldFlies = 1},
            // A5 to A7: a bee, and the gold fly may bring a bee potion.
            {.decoration = Decoration{780, 250, -1}, .prey = {{PreyKind::Avf01, 4}}, .landable = {0}, .goldFlies = 1,
             .bees = 1, .beeGap = RandomIntGap(250, 600), .bonuses = potionOrTarget},
            {.decoration = Decoration{300, 320, -1}, .prey = {{PreyKind::Avf01, 3}}, .landable = {0}, .goldFlies = 1,
             .bees = 1, .beeGap = RandomIntGap(250, 500), .bonuses = potionOrTarget},
            {.decoration = Decoration{300, 320, 1}, .prey = {{PreyKind::Avf01, 3}}, .landable = {0}, .goldFlies = 1,
             .bees = 1, .beeGap = RandomIntGap(200, 500), .bonuses = potionOrTarget},
        },
    };
    return tadpole;
}
