#pragma once
#include "game/levels/levelf/LevelFChapter.hpp"

namespace levelf::part9 {

// The record of part F9: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelFPartK> {};

}  // namespace levelf::part9
