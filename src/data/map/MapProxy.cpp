/*
 * Turns the story map XML into a list of chapters and parts, and answers questions about that list
 * and the player's progress tree. openNewPart keeps the two in step: a record at chapter c, part p
 * takes its name from the same place in the map, so the map has to be parsed first. Lookups by
 * name walk from the end and report a miss as null, -1, 0 or nullopt.
 */
#include "data/map/MapProxy.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "assets/EmbededAssets.hpp"
#include "console.hpp"

// Progress is emptied along with the map. A failed parse is not signalled here: the map stays
// empty, and openNewPart then refuses what it is asked to open.
void MapProxy::initialize() {
    data_.gameMapLevelData.clear();
    data_.visitedMapData = VisitedMapDataVO{};
    parseMap(EmbededAssets::GameMapDataXML());
}

bool MapProxy::parseMap(std::string_view xml) {
    // Cleared before the text is read, so a failed parse leaves no chapters of an earlier map
    // behind. Pointers into the old list end here too.
    data_.gameMapLevelData.clear();
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        console("the story map cannot be read", *this);
        return false;
    }
    // Every child element of the root is a chapter, whatever its name; every child element
    // of its parts element is a part. An absent attribute reads as "" or 0.
    for (pugi::xml_node levelNode : document.document_element().children()) {
        // Text directly under the root is a node too, and would otherwise become a chapter with no
        // name.
        if (levelNode.type() != pugi::node_element) continue;
        LevelDataVO level;
        level.name = levelNode.attribute("name").as_string();
        level.title = levelNode.attribute("title").as_string();
        level.lockPosX = levelNode.attribute("lockPosX").as_double();
        level.lockPosY = levelNode.attribute("lockPosY").as_double();
        for (pugi::xml_node partNode : levelNode.child("parts").children()) {
            if (partNode.type() != pugi::node_element) continue;
            LevelPartDataVO part;
            part.name = partNode.attribute("name").as_string();
            part.title = partNode.attribute("title").as_string();
            part.x = partNode.attribute("x").as_double();
            part.y = partNode.attribute("y").as_double();
            part.goal = partNode.attribute("goal").as_int();
            level.parts.push_back(std::move(part));
        }
        data_.gameMapLevelData.push_back(std::move(level));
    }
    return true;
}

std::shared_ptr<UserLevelDataVO> MapProxy::getUserLevel(std::string_view name) const {
    const int index = getUserLevelIndex(name);
    return index < 0 ? nullptr : data_.visitedMapData.userMapLevelData[std::size_t(index)];
}

int MapProxy::getUserLevelIndex(std::string_view levelName) const {
    const auto& levels = data_.visitedMapData.userMapLevelData;
    // Counts down in a signed int: an empty list starts at -1 and skips the loop, where an
    // unsigned index would wrap round. With duplicate names the later record wins.
    for (int i = int(levels.size()) - 1; i >= 0; --i) {
        if (levels[std::size_t(i)]->name == levelName) return i;
    }
    return -1;
}

int MapProxy::getUserLastLevelIndex() const { return int(data_.visitedMapData.userMapLevelData.size()) - 1; }

std::shared_ptr<UserLevelPartDataVO> MapProxy::getUserLevelPart(std::string_view name) const {
    const auto& levels = data_.visitedMapData.userMapLevelData;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        for (auto part = (*level)->parts.rbegin(); part != (*level)->parts.rend(); ++part) {
            if ((*part)->name == name) return *part;
        }
    }
    return nullptr;
}

std::shared_ptr<UserLevelPartDataVO> MapProxy::partRecord(const OpenGameParamVO& part) const {
    const auto& levels = data_.visitedMapData.userMapLevelData;
    // Both indices are checked, negative ones included, so openNewPart can pass on whatever it was
    // given.
    if (part.levelNumber < 0 || part.levelNumber >= int(levels.size())) return nullptr;
    const auto& parts = levels[std::size_t(part.levelNumber)]->parts;
    if (part.partNumber < 0 || part.partNumber >= int(parts.size())) return nullptr;
    return parts[std::size_t(part.partNumber)];
}

namespace {
// The static chapter and part of a part name, searched from the last chapter and part.
template <class Map>
auto findStaticPart(Map& levels, std::string_view name)
    -> std::pair<const LevelDataVO*, const LevelPartDataVO*> {
    // The pointers returned lead into the caller's vector and hold only until that vector changes.
    // Both are null on a miss, so testing one is enough.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        for (auto part = level->parts.rbegin(); part != level->parts.rend(); ++part) {
            if (part->name == name) return {&*level, &*part};
        }
    }
    return {nullptr, nullptr};
}
}  // namespace

int MapProxy::getLevelPartGoal(std::string_view levelPartName) const {
    const auto found = findStaticPart(data_.gameMapLevelData, levelPartName);
    return found.second ? found.second->goal : 0;
}

std::optional<std::string> MapProxy::getLevelNameFromPartName(std::string_view levelPartName) const {
    const auto found = findStaticPart(data_.gameMapLevelData, levelPartName);
    if (!found.first) return std::nullopt;
    return found.first->name;
}

namespace {
// Adds in 64 bits and clamps to the int range: scores come back from the save file, and
// a damaged or doctored one must not overflow the sum.
template <class Range, class Value>
int clampedSum(const Range& items, Value value) {
    // Two scores of 2000000000 add up to 4000000000 here and come out as 2147483647.
    // getStoryTotalScore sums chapter totals already clamped this way, then clamps again.
    std::int64_t total = 0;
    for (const auto& item : items) total += value(item);
    return int(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

int MapProxy::getTotalLevelGoal(const LevelDataVO& level) const {
    return clampedSum(level.parts, [](const LevelPartDataVO& part) { return part.goal; });
}

int MapProxy::getLevelTotalScore(const UserLevelDataVO& userLevel) const {
    return clampedSum(userLevel.parts, [](const auto& part) { return part->score; });
}

int MapProxy::getStoryTotalScore() const {
    return clampedSum(data_.visitedMapData.userMapLevelData,
                      [this](const auto& level) { return getLevelTotalScore(*level); });
}

void MapProxy::addUserLevelPart(std::shared_ptr<UserLevelPartDataVO> visitedPartData) {
    // Looked up before the record is moved into the tree. Parts the map does not know share one
    // fallback chapter name.
    const std::string levelName = getLevelNameFromPartName(visitedPartData->name).value_or("");
    auto& levels = data_.visitedMapData.userMapLevelData;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        if ((*level)->name != levelName) continue;
        auto& parts = (*level)->parts;
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            // The pointer is replaced, not the record's contents, so whoever still holds the old
            // record no longer sees or changes the tree.
            if ((*part)->name == visitedPartData->name) {
                *part = std::move(visitedPartData);
                return;
            }
        }
        parts.push_back(std::move(visitedPartData));
        return;
    }
    auto level = std::make_shared<UserLevelDataVO>();
    level->name = levelName;
    level->parts.push_back(std::move(visitedPartData));
    levels.push_back(std::move(level));
}

void MapProxy::openNewPart(int level, int part) {
    auto& levels = data_.visitedMapData.userMapLevelData;
    const auto& map = data_.gameMapLevelData;
    const int levelCount = int(levels.size());
    if (partRecord({level, part})) return;

    const bool onMap = level >= 0 && level < int(map.size()) && part >= 0 &&
                       part < int(map[std::size_t(level)].parts.size());
    // With two chapters open and three parts in the second, (1, 3) and (2, 0) pass if the map has
    // them, while (1, 4) and (3, 0) are refused. onMap is tested first because it rules out
    // negative indices before levels is accessed.
    const bool inOrder = onMap && (level == levelCount ? part == 0
                                                       : level < levelCount &&
                                                             part == int(levels[std::size_t(level)]->parts.size()));
    if (!inOrder) {
        console("part " + std::to_string(level) + ", " + std::to_string(part) + " cannot be opened out of order", *this);
        return;
    }
    auto record = std::make_shared<UserLevelPartDataVO>();
    record->name = map[std::size_t(level)].parts[std::size_t(part)].name;
    // A new chapter's index is the old count, so once it is appended the access below is in range.
    if (level == levelCount) {
        auto chapter = std::make_shared<UserLevelDataVO>();
        chapter->name = map[std::size_t(level)].name;
        levels.push_back(std::move(chapter));
    }
    levels[std::size_t(level)]->parts.push_back(std::move(record));
}

OpenGameParamVO MapProxy::getNextPart(int level, int part) const {
    OpenGameParamVO next{level, part + 1};
    const auto& map = data_.gameMapLevelData;
    // A chapter outside the map counts as having no parts. In a first chapter of ten parts, (0, 8)
    // gives (0, 9) and (0, 9) gives (1, 0).
    const int partCount = level >= 0 && level < int(map.size()) ? int(map[std::size_t(level)].parts.size()) : 0;
    if (next.partNumber >= partCount) {
        next.levelNumber += 1;
        next.partNumber = 0;
    }
    return next;
}

bool MapProxy::isLastPart(int level, int part) const {
    const auto& map = data_.gameMapLevelData;
    // The empty test must stay first: back() on an empty vector is undefined.
    return !map.empty() && level == int(map.size()) - 1 && part == int(map.back().parts.size()) - 1;
}
