#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

class CGameScreenLevelLayer;
class TKAssetsGroup;
class GameSoundsGroup;

// The chapter tables: chapter and part index (from 0) to the part's play layer, and
// chapter index to its asset group and sound group. Each chapter fills its row when its
// code is linked in; the state engine is the only reader.
class GameGenerators {
public:
    using PartFactory = std::function<std::shared_ptr<CGameScreenLevelLayer>()>;
    using AssetsGroupFactory = std::function<std::shared_ptr<TKAssetsGroup>()>;
    using SoundsGroupFactory = std::function<std::shared_ptr<GameSoundsGroup>()>;

    static constexpr std::array<int, 6> PART_COUNTS{7, 9, 9, 10, 9, 10};

    // Fills a chapter's row. A row filled twice throws "levelX is alredy registered"; a
    // row whose part count is not the chapter's throws as well.
    static void registerChapter(int levelNumber, std::vector<PartFactory> parts, AssetsGroupFactory assetsGroup,
                                SoundsGroupFactory soundsGroup);
    // Forgets every row (tests only).
    static void clear();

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
