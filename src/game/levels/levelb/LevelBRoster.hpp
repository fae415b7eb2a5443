#pragma once
#include <vector>

#include "game/core/play/PartRoster.hpp"

namespace levelb {

// A chapter B roster: the part's prey rows, gold flies and bees on the road, the scene
// every later chapter's part shares (ChapterRoster). Every gold fly waits 200 to 1199
// frames between its flights.
PartRoster chapterRoster(std::vector<PreyRow> prey, int goldFlies, int bees, RandomIntGap beeGap);

}  // namespace levelb
