#pragma once
#include "game/levels/levelf/LevelFChapter.hpp"

namespace levelf::part3 {

// The record of part F3: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelFPartC> {};

}  // namespace levelf::part3
