#pragma once
#include "game/levels/levelb/LevelBChapter.hpp"

namespace levelb::part1 {

// The record of part B1: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelBPartA> {};

}  // namespace levelb::part1
