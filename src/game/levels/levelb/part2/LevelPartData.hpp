#pragma once
#include "game/levels/levelb/LevelBChapter.hpp"

namespace levelb::part2 {

// The record of part B2: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelBPartB> {};

}  // namespace levelb::part2
