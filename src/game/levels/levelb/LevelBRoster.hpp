#pragma once
#include <vector>

#include "game/core/play/PartRoster.hpp"

namespace levelb {

// A chapter B roster: the part's prey rows, gold flies and bees on the chapter's scene
// (the road, the green frog, no decoration, no landing fly, the aim box from x = 40, bees
// tested before prey). Every gold fly waits 200 to 1199 frames between its flights.
PartRoster chapterRoster(std::vector<PreyRow> prey, int goldFlies, int bees, RandomIntGap beeGap);

}  // namespace levelb
