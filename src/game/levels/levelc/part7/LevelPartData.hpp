#pragma once
#include "game/levels/levelc/LevelCChapter.hpp"

namespace levelc::part7 {

// The record of part C7: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelCPartG> {};

}  // namespace levelc::part7
