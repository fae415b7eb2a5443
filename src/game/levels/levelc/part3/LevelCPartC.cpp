/*
 * Sets up part C3 through the base layer, from its record and roster.
 */
#include "game/levels/levelc/part3/LevelCPartC.hpp"

#include <memory>

#include "game/levels/levelc/LevelCRoster.hpp"
#include "game/levels/levelc/part3/LevelPartData.hpp"

namespace levelc::part3 {

// The prey rows are those of C2; the part differs by one bee fewer and a bee gap that ends at
// 1000, not 1100.
LevelCPartC::LevelCPartC()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf01, 2},
                                           {PreyKind::Avf03, 1, RandomIntGap(10, 100)}},
                                          2, RandomIntGap(50, 1000))) {}

}  // namespace levelc::part3
