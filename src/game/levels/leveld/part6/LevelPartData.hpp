#pragma once
#include "game/levels/leveld/LevelDChapter.hpp"

namespace leveld::part6 {

// The record of part D6: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelDPartF> {};

}  // namespace leveld::part6
