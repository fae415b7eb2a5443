#pragma once
#include "game/levels/leveld/LevelDChapter.hpp"

namespace leveld::part4 {

// The record of part D4: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelDPartD> {};

}  // namespace leveld::part4
