/*
 * Builds part C9 in the base layer from its record and roster.
 */
#include "game/levels/levelc/part9/LevelCPartK.hpp"

#include <memory>

#include "game/levels/levelc/LevelCRoster.hpp"
#include "game/levels/levelc/part9/LevelPartData.hpp"

namespace levelc::part9 {

// The roster of C8 without its DragonFly row. These values also stand in the ninth row of the
// chapter's table.
LevelCPartK::LevelCPartK()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf02, 1, RandomIntGap(50, 200)},
                                           {PreyKind::Avf03, 3, RandomIntGap(10, 100)}},
                                          3, RandomIntGap(50, 1000))) {}

}  // namespace levelc::part9
