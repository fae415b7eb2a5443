#pragma once
#include "game/levels/leveld/LevelDChapter.hpp"

namespace leveld::part8 {

// The record of part D8: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelDPartH> {};

}  // namespace leveld::part8
