#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CGameScreenLevelLayer;
class TKAssetsGroup;
class GameSoundsGroup;

// The chapter tables: chapter and part index (from 0) to the part's play layer, and
// chapter index to its asset group and sound group. The rows are filled in one place,
// GameChapters::registerAll, at start-up; the state engine is the only reader.
class GameGenerators {
public:
    using PartFactory = std::function<std::shared_ptr<CGameScreenLevelLayer>()>;
    using AssetsGroupFactory = std::function<std::shared_ptr<TKAssetsGroup>()>;
    using SoundsGroupFactory = std::function<std::shared_ptr<GameSoundsGroup>()>;

    // How many parts the story map gives the chapter; 0 for a chapter it lacks.
    static int partCount(int levelNumber);

    // Fills a chapter's row. A row filled twice throws "levelX is alredy registered"; a
    // row whose part count is not the chapter's on the story map throws as well.
    static void registerChapter(int levelNumber, std::vector<PartFactory> parts, AssetsGroupFactory assetsGroup,
                                SoundsGroupFactory soundsGroup);
    // The same with the chapter's group classes, each made anew with no arguments.
    template <class AssetsGroup, class SoundsGroup>
    static void registerChapter(int levelNumber, std::vector<PartFactory> parts) {
        registerChapter(
            levelNumber, std::move(parts), [] { return std::make_shared<AssetsGroup>(); },
            [] { return std::make_shared<SoundsGroup>(); });
    }
    // The way to make a part's play layer of class Part, with no arguments.
    template <class Part>
    static PartFactory part() {
        return [] { return std::make_shared<Part>(); };
    }
    // Whether the chapter's row is filled.
    static bool registered(int levelNumber) { return chapter(levelNumber) != nullptr; }
    // Forgets every row (tests only).
    static void clear();

    // What the tables hold for one part: the way to make its play layer and its chapter's
    // groups, from one look at the chapter's row.
    struct PartEntry {
        PartFactory make;
        AssetsGroupFactory assetsGroup;
        SoundsGroupFactory soundsGroup;
    };
    // None outside the tables.
    static std::optional<PartEntry> partEntry(int levelNumber, int partNumber);

    // The way to make the part's play layer; an empty function outside the tables.
    static PartFactory getLevelPartDefination(int levelNumber, int partNumber);
    // A new group object on every call; none outside the tables.
    static std::shared_ptr<TKAssetsGroup> getLevelAssetsGroup(int levelNumber);
    static std::shared_ptr<GameSoundsGroup> getLevelSoundsGroup(int levelNumber);

private:
    struct Chapter {
        std::vector<PartFactory> parts;
        AssetsGroupFactory assetsGroup;
        SoundsGroupFactory soundsGroup;
    };
    static const Chapter* chapter(int levelNumber);

    static std::array<Chapter, 6> levels_;
};
