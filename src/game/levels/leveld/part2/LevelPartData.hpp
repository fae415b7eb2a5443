#pragma once
#include "game/levels/leveld/LevelDChapter.hpp"

namespace leveld::part2 {

// The record of part D2: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelDPartB> {};

}  // namespace leveld::part2
