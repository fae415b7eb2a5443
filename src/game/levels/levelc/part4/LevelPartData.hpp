#pragma once
#include "game/levels/levelc/LevelCChapter.hpp"

namespace levelc::part4 {

// The record of part C4: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelCPartD> {};

}  // namespace levelc::part4
