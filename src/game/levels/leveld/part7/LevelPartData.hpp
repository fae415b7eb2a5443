#pragma once
#include "game/levels/leveld/LevelDChapter.hpp"

namespace leveld::part7 {

// The record of part D7: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelDPartG> {};

}  // namespace leveld::part7
