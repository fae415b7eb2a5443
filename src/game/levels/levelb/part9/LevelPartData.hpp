#pragma once
#include "game/levels/levelb/LevelBChapter.hpp"

namespace levelb::part9 {

// The record of part B9: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelBPartK> {};

}  // namespace levelb::part9
