#pragma once
#include "game/levels/levelb/LevelBChapter.hpp"

namespace levelb::part8 {

// The record of part B8: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelBPartH> {};

}  // namespace levelb::part8
