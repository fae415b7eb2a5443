#pragma once
#include "game/levels/levele/LevelEChapter.hpp"

namespace levele::part2 {

// The record of part E2: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelEPartB> {};

}  // namespace levele::part2
