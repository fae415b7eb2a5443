#include "game/levels/levelb/LevelBRoster.hpp"

#include <utility>

namespace levelb {

PartRoster chapterRoster(std::vector<PreyRow> prey, int goldFlies, int bees, RandomIntGap beeGap) {
    return PartRoster{
        .background = Background::Level2,
        .frogAtlas = FrogPicture::Green,
        .decoration = std::nullopt,
        .prey = std::move(prey),
        .landable = {},
        .bonusSource = BonusSource::GoldFlies,
        .goldFlies = goldFlies,
        .bees = bees,
        .beeGap = beeGap,
        .aimMargin = 40,
        .contactOrder = ContactOrder::BeesFirst,
    };
}

}  // namespace levelb
