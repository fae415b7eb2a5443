#pragma once
#include "game/levels/levelb/LevelBChapter.hpp"

namespace levelb::part3 {

// The record of part B3: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelBPartC> {};

}  // namespace levelb::part3
