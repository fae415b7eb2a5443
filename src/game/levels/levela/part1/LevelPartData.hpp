#pragma once
#include "game/levels/levela/LevelAChapter.hpp"

namespace levela::part1 {

// The record of part A1: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelAPartA> {};

}  // namespace levela::part1
