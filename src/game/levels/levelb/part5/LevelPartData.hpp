#pragma once
#include "game/levels/levelb/LevelBChapter.hpp"

namespace levelb::part5 {

// The record of part B5: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelBPartE> {};

}  // namespace levelb::part5
