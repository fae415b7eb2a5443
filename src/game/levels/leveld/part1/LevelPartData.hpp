#pragma once
#include "game/levels/leveld/LevelDChapter.hpp"

namespace leveld::part1 {

// The record of part D1: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelDPartA> {};

}  // namespace leveld::part1
