#pragma once
#include "game/levels/levelb/LevelBChapter.hpp"

namespace levelb::part4 {

// The record of part B4: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelBPartD> {};

}  // namespace levelb::part4
