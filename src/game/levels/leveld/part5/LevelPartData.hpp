#pragma once
#include "game/levels/leveld/LevelDChapter.hpp"

namespace leveld::part5 {

// The record of part D5: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelDPartE> {};

}  // namespace leveld::part5
