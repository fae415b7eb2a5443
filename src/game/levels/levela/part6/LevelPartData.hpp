#pragma once
#include "game/levels/levela/LevelAChapter.hpp"

namespace levela::part6 {

// The record of part A6: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelAPartF> {};

}  // namespace levela::part6
