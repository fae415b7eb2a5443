/*
 * Hands the base layer the record and roster of part C1.
 */
#include "game/levels/levelc/part1/LevelCPartA.hpp"

#include <memory>

#include "game/levels/levelc/LevelCRoster.hpp"
#include "game/levels/levelc/part1/LevelPartData.hpp"

namespace levelc::part1 {

// This chapter's chapterRoster takes no gold fly count, so the 3 is the bees.
LevelCPartA::LevelCPartA()
    : CGameScreenLevelLayer(std::make_shared<LevelPartData>(),
                            chapterRoster({{PreyKind::Avf01, 2}}, 3, RandomIntGap(50, 1100))) {}

}  // namespace levelc::part1
