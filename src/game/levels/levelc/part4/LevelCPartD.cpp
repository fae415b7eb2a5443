/*
 * Joins the record of part C4 to its three-row roster in the base layer.
 */
#include "game/levels/levelc/part4/LevelCPartD.hpp"

#include <memory>

#include "game/levels/levelc/LevelCRoster.hpp"
#include "game/levels/levelc/part4/LevelPartData.hpp"

namespace levelc::part4 {

// Against C3, Avf01 drops from 2 to 1, Avf03 rises from 1 to 2, and a DragonFly row joins them
// with the wide gap 10 to 800.
LevelCPartD::LevelCPartD()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf01, 1},
                                           {PreyKind::Avf03, 2, RandomIntGap(10, 100)},
                                           {PreyKind::DragonFly, 1, RandomIntGap(10, 800)}},
                                          2, RandomIntGap(50, 1000))) {}

}  // namespace levelc::part4
