#pragma once
#include "game/levels/levelc/LevelCChapter.hpp"

namespace levelc::part1 {

// The record of part C1: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelCPartA> {};

}  // namespace levelc::part1
