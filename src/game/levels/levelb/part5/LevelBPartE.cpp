/*
 * Joins the record of part B5 to its roster in the base layer.
 */
#include "game/levels/levelb/part5/LevelBPartE.hpp"

#include <memory>

#include "game/levels/levelb/LevelBRoster.hpp"
#include "game/levels/levelb/part5/LevelPartData.hpp"

namespace levelb::part5 {

// The gap inside the Avf02 row is that prey's own; the last argument, 200 to 1000, is for the
// bees.
LevelBPartE::LevelBPartE()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf01, 2}, {PreyKind::Avf02, 1, RandomIntGap(150, 400)}}, 2, 2, RandomIntGap(200, 1000))) {}

}  // namespace levelb::part5
