#pragma once
#include "game/levels/levelb/LevelBChapter.hpp"

namespace levelb::part6 {

// The record of part B6: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelBPartF> {};

}  // namespace levelb::part6
