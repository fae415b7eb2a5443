#pragma once
#include "game/levels/levelf/LevelFChapter.hpp"

namespace levelf::part4 {

// The record of part F4: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelFPartD> {};

}  // namespace levelf::part4
