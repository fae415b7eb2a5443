#pragma once
#include "game/levels/levelf/LevelFChapter.hpp"

namespace levelf::part7 {

// The record of part F7: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelFPartG> {};

}  // namespace levelf::part7
