#pragma once
#include "game/levels/levele/LevelEChapter.hpp"

namespace levele::part1 {

// The record of part E1: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelEPartA> {};

}  // namespace levele::part1
