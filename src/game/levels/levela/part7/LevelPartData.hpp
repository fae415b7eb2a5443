#pragma once
#include "game/levels/levela/LevelAChapter.hpp"

namespace levela::part7 {

// The record of part A7: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelAPartG> {};

}  // namespace levela::part7
