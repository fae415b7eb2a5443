#pragma once
#include "game/levels/levelf/LevelFChapter.hpp"

namespace levelf::part8 {

// The record of part F8: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelFPartH> {};

}  // namespace levelf::part8
