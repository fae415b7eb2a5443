#pragma once
#include "game/levels/levela/LevelAChapter.hpp"

namespace levela::part3 {

// The record of part A3: its row of the chapter's table.
struct LevelPartData final : ChapterRecord<Chapter, LevelAPartC> {};

}  // namespace levela::part3
