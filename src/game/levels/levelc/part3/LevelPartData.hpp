#pragma once
#include "game/levels/levelc/LevelCChapter.hpp"

namespace levelc::part3 {

// The record of part C3: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelCPartC> {};

}  // namespace levelc::part3
