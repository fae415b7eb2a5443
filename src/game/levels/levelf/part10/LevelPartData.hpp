#pragma once
#include "game/levels/levelf/LevelFChapter.hpp"

namespace levelf::part10 {

// The record of part F10: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelFPartL> {};

}  // namespace levelf::part10
