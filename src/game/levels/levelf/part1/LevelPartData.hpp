#pragma once
#include "game/levels/levelf/LevelFChapter.hpp"

namespace levelf::part1 {

// The record of part F1: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelFPartA> {};

}  // namespace levelf::part1
