#pragma once
#include "game/levels/leveld/LevelDChapter.hpp"

namespace leveld::part3 {

// The record of part D3: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelDPartC> {};

}  // namespace leveld::part3
