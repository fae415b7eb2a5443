#pragma once
#include "game/levels/levelf/LevelFChapter.hpp"

namespace levelf::part2 {

// The record of part F2: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelFPartB> {};

}  // namespace levelf::part2
