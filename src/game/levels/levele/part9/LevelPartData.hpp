#pragma once
#include "game/levels/levele/LevelEChapter.hpp"

namespace levele::part9 {

// The record of part E9: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelEPartK> {};

}  // namespace levele::part9
