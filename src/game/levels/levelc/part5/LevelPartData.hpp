#pragma once
#include "game/levels/levelc/LevelCChapter.hpp"

namespace levelc::part5 {

// The record of part C5: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelCPartE> {};

}  // namespace levelc::part5
