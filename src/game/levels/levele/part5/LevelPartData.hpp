#pragma once
#include "game/levels/levele/LevelEChapter.hpp"

namespace levele::part5 {

// The record of part E5: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelEPartE> {};

}  // namespace levele::part5
