#pragma once
#include "game/levels/levelf/LevelFChapter.hpp"

namespace levelf::part6 {

// The record of part F6: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelFPartF> {};

}  // namespace levelf::part6
