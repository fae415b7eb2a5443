#pragma once
#include "game/levels/levelc/LevelCChapter.hpp"

namespace levelc::part8 {

// The record of part C8: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelCPartH> {};

}  // namespace levelc::part8
