#pragma once
#include "game/levels/leveld/LevelDChapter.hpp"

namespace leveld::part9 {

// The record of part D9: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelDPartK> {};

}  // namespace leveld::part9
