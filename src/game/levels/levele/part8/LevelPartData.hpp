#pragma once
#include "game/levels/levele/LevelEChapter.hpp"

namespace levele::part8 {

// The record of part E8: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelEPartH> {};

}  // namespace levele::part8
