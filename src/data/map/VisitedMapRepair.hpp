#pragma once
#include <vector>

#include "data/map/model/LevelDataVO.hpp"
#include "data/map/model/VisitedMapDataVO.hpp"

// Keeps a progress tree in the shape of the story map, so that every record at
// userMapLevelData[c].parts[p] is the map's part (c, p). A tree read back from the save
// may be damaged; what is valid of it is kept.
class VisitedMapRepair {
public:
    // One chapter record for the map's first chapter, holding its first part, open.
    static VisitedMapDataVO firstRunTree(const std::vector<LevelDataVO>& map);
    // Keeps the longest valid prefix of the tree, in order: chapter and part records named
    // as the map's, without gaps, a chapter after another only when that one is whole.
    // When nothing valid is left, the tree becomes the first-run tree. True when the tree
    // had to change.
    static bool repair(VisitedMapDataVO& tree, const std::vector<LevelDataVO>& map);
};
