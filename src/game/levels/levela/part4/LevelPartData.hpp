#pragma once
#include "game/levels/levela/LevelAChapter.hpp"

namespace levela::part4 {

// The record of part A4: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelAPartD> {};

}  // namespace levela::part4
