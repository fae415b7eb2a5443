#pragma once
#include "game/levels/levelb/LevelBChapter.hpp"

namespace levelb::part7 {

// The record of part B7: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelBPartG> {};

}  // namespace levelb::part7
