#pragma once
#include "game/levels/levelc/LevelCChapter.hpp"

namespace levelc::part2 {

// The record of part C2: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelCPartB> {};

}  // namespace levelc::part2
