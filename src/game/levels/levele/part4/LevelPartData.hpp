#pragma once
#include "game/levels/levele/LevelEChapter.hpp"

namespace levele::part4 {

// The record of part E4: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelEPartD> {};

}  // namespace levele::part4
