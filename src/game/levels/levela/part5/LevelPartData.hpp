#pragma once
#include "game/levels/levela/LevelAChapter.hpp"

namespace levela::part5 {

// The record of part A5: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelAPartE> {};

}  // namespace levela::part5
