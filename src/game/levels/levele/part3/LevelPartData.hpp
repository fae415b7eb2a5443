#pragma once
#include "game/levels/levele/LevelEChapter.hpp"

namespace levele::part3 {

// The record of part E3: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelEPartC> {};

}  // namespace levele::part3
