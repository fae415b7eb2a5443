#pragma once
#include "game/levels/levele/LevelEChapter.hpp"

namespace levele::part6 {

// The record of part E6: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelEPartF> {};

}  // namespace levele::part6
