#pragma once
#include "game/levels/levelc/LevelCChapter.hpp"

namespace levelc::part9 {

// The record of part C9: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelCPartK> {};

}  // namespace levelc::part9
