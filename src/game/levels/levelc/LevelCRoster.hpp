#pragma once
#include <vector>

#include "game/core/play/PartRoster.hpp"

namespace levelc {

// A chapter C roster: the part's prey rows and bees on the chapter's pond, whose bonuses
// come from the hanging spiders (no gold fly), over the scene every later chapter's part
// shares (ChapterRoster).
PartRoster chapterRoster(std::vector<PreyRow> prey, int bees, RandomIntGap beeGap);

}  // namespace levelc
