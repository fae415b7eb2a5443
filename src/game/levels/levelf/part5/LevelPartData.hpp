#pragma once
#include "game/levels/levelf/LevelFChapter.hpp"

namespace levelf::part5 {

// The record of part F5: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelFPartE> {};

}  // namespace levelf::part5
