#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"

#include <algorithm>
#include <climits>

#include "game/arcade/core/display/IArcadePlayMenu.hpp"
#include "game/arcade/level/ArcadeLevelSoundGroup.hpp"
#include "game/arcade/library/arcadefrog/ArcadeFrog.hpp"
#include "game/com/VisualEffector.hpp"

std::string ArcadeGameScreenGameLayer::getAmbianceSound(const std::string& backgroundName) {
    return ArcadeLevelSoundGroup::ambienceOf(backgroundName);
}

void ArcadeGameScreenGameLayer::removeMark(int amount, std::optional<display::Point> point) {
    if (const auto menu = playMenu.lock()) {
        const long long score = std::clamp<long long>((long long)menu->score() - amount, INT_MIN, INT_MAX);
        menu->score(int(score));
    }
    showPenaltyMark(amount, point);
}

void ArcadeGameScreenGameLayer::resume() { resumeHolder(); }

FrogBase* ArcadeGameScreenGameLayer::tongueFrog() const { return frog.get(); }
