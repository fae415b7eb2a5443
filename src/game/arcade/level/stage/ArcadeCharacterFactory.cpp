#include "game/arcade/level/stage/ArcadeCharacterFactory.hpp"

#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/arcade/library/ArcadeHunterChar.hpp"

namespace {
ArcadeCharacterFactory makeStandard() {
    ArcadeCharacterFactory table;
    // One row per kind, as each kind lands.
    return table;
}
}  // namespace

const ArcadeCharacterFactory& ArcadeCharacterFactory::standard() {
    static const ArcadeCharacterFactory table = makeStandard();
    return table;
}
