/*
 * Builds the table through which arcade characters are made. Each entry is a function that takes
 * the game layer, an atlas and a gap range and returns a new shared character, so a stage can ask
 * by kind without knowing the classes. The standard table is a single shared object.
 */
#include "game/arcade/level/stage/ArcadeCharacterFactory.hpp"

#include "game/arcade/library/ArcadeHuntChar.hpp"
#include "game/arcade/library/ArcadeHunterChar.hpp"
#include "game/arcade/library/afly01/Afly01.hpp"
#include "game/arcade/library/afly02/Afly02.hpp"
#include "game/arcade/library/afly03/Afly03.hpp"
#include "game/arcade/library/afly04/Afly04.hpp"
#include "game/arcade/library/agoldfly/AGoldFly.hpp"
#include "game/arcade/library/hunters/hunterA/ArcadeHunter01.hpp"

namespace {
// Creates no character itself: the functions stored here run later, and each call makes a new one.
ArcadeCharacterFactory makeStandard() {
    ArcadeCharacterFactory table;
    table.prey[PreyKind::Afly01] = [](ArcadeGameScreenGameLayer& game, const auto& insects, RandomIntGap gap) {
        return std::make_shared<Afly01>(game, insects, gap);
    };
    table.prey[PreyKind::AGoldFly] = [](ArcadeGameScreenGameLayer& game, const auto& insects, RandomIntGap gap) {
        return std::make_shared<AGoldFly>(game, insects, gap);
    };
    // The blood-sucking fly takes its own atlas.
    table.prey[PreyKind::Afly02] = [](ArcadeGameScreenGameLayer& game, const auto&, RandomIntGap gap) {
        return std::make_shared<Afly02>(game, gap);
    };
    table.prey[PreyKind::Afly03] = [](ArcadeGameScreenGameLayer& game, const auto& insects, RandomIntGap gap) {
        return std::make_shared<Afly03>(game, insects, gap);
    };
    table.prey[PreyKind::Afly04] = [](ArcadeGameScreenGameLayer& game, const auto& insects, RandomIntGap gap) {
        return std::make_shared<Afly04>(game, insects, gap);
    };
    table.bee = [](ArcadeGameScreenGameLayer& game, const auto& insects, RandomIntGap gap) {
        return std::make_shared<ArcadeHunter01>(game, insects, gap);
    };
    return table;
}
}  // namespace

const ArcadeCharacterFactory& ArcadeCharacterFactory::standard() {
    // Built on the first call and constant afterwards, so the returned reference can be kept while
    // the program runs.
    static const ArcadeCharacterFactory table = makeStandard();
    return table;
}
