#pragma once
#include "game/levels/levelc/LevelCChapter.hpp"

namespace levelc::part6 {

// The record of part C6: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelCPartF> {};

}  // namespace levelc::part6
