/*
 * Keeps one static table of chapters, filled by registerChapter and read through chapter(), which
 * turns an index outside the table or an unfilled row into null. The lookups build on that null
 * and answer with nullopt, an empty function or a null pointer instead of throwing. Registration
 * is strict: a bad index, a second fill or a part count that differs from the story map's throws
 * before the row is changed.
 */
#include "runtime/gen/playgame/GameGenerators.hpp"

#include <stdexcept>
#include <string>

#include "assets/EmbededAssets.hpp"
#include "data/map/MapProxy.hpp"

std::array<GameGenerators::Chapter, 6> GameGenerators::levels_;

int GameGenerators::partCount(int levelNumber) {
    // Read once from the built-in story map, the one the map screen and the progress use.
    static const std::vector<int> counts = [] {
        MapProxy map;
        map.parseMap(EmbededAssets::GameMapDataXML());
        std::vector<int> out;
        for (const LevelDataVO& level : map.data().gameMapLevelData) out.push_back(int(level.parts.size()));
        return out;
    }();
    return levelNumber >= 0 && levelNumber < int(counts.size()) ? counts[std::size_t(levelNumber)] : 0;
}

void GameGenerators::registerChapter(int levelNumber, std::vector<PartFactory> parts, AssetsGroupFactory assetsGroup,
                                     SoundsGroupFactory soundsGroup) {
    if (levelNumber < 0 || levelNumber >= int(levels_.size())) {
        throw std::out_of_range("no chapter " + std::to_string(levelNumber));
    }
    // Chapter 2 gives "levelC"; the range check above keeps the letter within A to F.
    const std::string name = std::string("level") + char('A' + levelNumber);
    Chapter& row = levels_[std::size_t(levelNumber)];
    // A non-empty part list is what marks a row as filled, the same test chapter() makes.
    if (!row.parts.empty()) throw std::runtime_error(name + " is alredy registered");
    if (const int count = partCount(levelNumber); int(parts.size()) != count) {
        throw std::invalid_argument(name + " has " + std::to_string(count) + " parts, not " +
                                    std::to_string(parts.size()));
    }
    row = Chapter{std::move(parts), std::move(assetsGroup), std::move(soundsGroup)};
}

void GameGenerators::clear() { levels_ = {}; }

const GameGenerators::Chapter* GameGenerators::chapter(int levelNumber) {
    if (levelNumber < 0 || levelNumber >= int(levels_.size())) return nullptr;
    const Chapter& row = levels_[std::size_t(levelNumber)];
    return row.parts.empty() ? nullptr : &row;
}

std::optional<GameGenerators::PartEntry> GameGenerators::partEntry(int levelNumber, int partNumber) {
    const Chapter* row = chapter(levelNumber);
    // With three parts, 0 to 2 are accepted and 3 gives nullopt. The entry copies the factories,
    // so it stays usable after clear().
    if (!row || partNumber < 0 || partNumber >= int(row->parts.size())) return std::nullopt;
    return PartEntry{row->parts[std::size_t(partNumber)], row->assetsGroup, row->soundsGroup};
}

GameGenerators::PartFactory GameGenerators::getLevelPartDefination(int levelNumber, int partNumber) {
    const std::optional<PartEntry> entry = partEntry(levelNumber, partNumber);
    return entry ? entry->make : PartFactory{};
}

std::shared_ptr<TKAssetsGroup> GameGenerators::getLevelAssetsGroup(int levelNumber) {
    const Chapter* row = chapter(levelNumber);
    // The factory is tested as well as the row, since calling an empty std::function throws.
    return row && row->assetsGroup ? row->assetsGroup() : nullptr;
}

std::shared_ptr<GameSoundsGroup> GameGenerators::getLevelSoundsGroup(int levelNumber) {
    const Chapter* row = chapter(levelNumber);
    return row && row->soundsGroup ? row->soundsGroup() : nullptr;
}
