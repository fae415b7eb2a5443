#pragma once
#include "game/levels/levela/LevelAChapter.hpp"

namespace levela::part2 {

// The record of part A2: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelAPartB> {};

}  // namespace levela::part2
