#pragma once
#include "game/levels/levele/LevelEChapter.hpp"

namespace levele::part7 {

// The record of part E7: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelEPartG> {};

}  // namespace levele::part7
