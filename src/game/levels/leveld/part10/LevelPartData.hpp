#pragma once
#include "game/levels/leveld/LevelDChapter.hpp"

namespace leveld::part10 {

// The record of part D10: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelDPartL> {};

}  // namespace leveld::part10
