/*
 * Builds the progress tree of a first run and cuts a damaged tree back to its valid beginning.
 * repair walks the chapters and the map side by side, lets validParts count each chapter's good
 * records, and stops at the first break in the order. It trims the shared chapter records in place
 * and falls back to firstRunTree when none is left.
 */
#include "data/map/VisitedMapRepair.hpp"

#include <string>

#include "data/map/model/MapStatuses.hpp"

namespace {

bool knownStatus(const std::string& status) {
    return status.empty() || status == MapStatuses::COMPLETED || status == MapStatuses::NOT_COMPLETED ||
           status == MapStatuses::NEVER_PLAYED || status == MapStatuses::LOCKED;
}

// How many part records of the chapter are valid, from its first.
std::size_t validParts(const UserLevelDataVO& chapter, const LevelDataVO& level) {
    std::size_t count = 0;
    while (count < chapter.parts.size() && count < level.parts.size()) {
        const auto& part = chapter.parts[count];
        // Counting stops at the first bad record even if later ones are good, since a part's index
        // must match the map: a wrong third name gives 2.
        if (!part || part->name != level.parts[count].name || !knownStatus(part->status)) break;
        ++count;
    }
    return count;
}

}  // namespace

VisitedMapDataVO VisitedMapRepair::firstRunTree(const std::vector<LevelDataVO>& map) {
    VisitedMapDataVO tree;
    if (map.empty() || map.front().parts.empty()) return tree;
    auto chapter = std::make_shared<UserLevelDataVO>();
    chapter->name = map.front().name;
    auto part = std::make_shared<UserLevelPartDataVO>();
    part->name = map.front().parts.front().name;
    chapter->parts.push_back(std::move(part));
    tree.userMapLevelData.push_back(std::move(chapter));
    return tree;
}

bool VisitedMapRepair::repair(VisitedMapDataVO& tree, const std::vector<LevelDataVO>& map) {
    auto& chapters = tree.userMapLevelData;
    bool changed = false;
    std::size_t keep = 0;
    for (; keep < chapters.size(); ++keep) {
        const auto& chapter = chapters[keep];
        if (keep >= map.size() || !chapter || chapter->name != map[keep].name) break;
        const std::size_t parts = validParts(*chapter, map[keep]);
        if (parts == 0) break;
        if (parts < chapter->parts.size()) {
            chapter->parts.resize(parts);
            changed = true;
        }
        // A chapter opens only after the last part of the one before it.
        if (parts < map[keep].parts.size()) {
            // The break skips the loop's own increment, so the unfinished chapter is counted here;
            // otherwise it would be dropped.
            ++keep;
            break;
        }
    }
    if (keep < chapters.size()) {
        chapters.resize(keep);
        changed = true;
    }
    // An empty tree is reported as changed, even one that came in empty.
    if (chapters.empty()) {
        tree = firstRunTree(map);
        return true;
    }
    return changed;
}
