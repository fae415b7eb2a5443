#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/GProxy.hpp"
#include "data/map/model/MapDataVO.hpp"
#include "runtime/eng/params/OpenGameParamVO.hpp"

// The story map and the player's progress ("mapxy"). It parses the built-in map when it
// is registered; the account proxy then fills the progress tree from the save.
class MapProxy : public GProxy {
public:
    inline static const std::string NAME = "mapxy";

    void initialize() override;
    std::string_view className() const override { return "MapProxy"; }

    MapDataVO& data() { return data_; }
    const MapDataVO& data() const { return data_; }

    // Reads a story map document into the static map (the built-in one at registration).
    // False, with the static map left empty, when the text is not well-formed XML.
    bool parseMap(std::string_view xml);

    // Name lookups search from the last record to the first.
    std::shared_ptr<UserLevelDataVO> getUserLevel(std::string_view name) const;
    int getUserLevelIndex(std::string_view levelName) const;
    int getUserLastLevelIndex() const;
    std::shared_ptr<UserLevelPartDataVO> getUserLevelPart(std::string_view name) const;
    // The progress record of a part, by chapter and part index; null while it is not open.
    std::shared_ptr<UserLevelPartDataVO> partRecord(const OpenGameParamVO& part) const;
    int getLevelPartGoal(std::string_view levelPartName) const;
    std::optional<std::string> getLevelNameFromPartName(std::string_view levelPartName) const;
    int getTotalLevelGoal(const LevelDataVO& level) const;
    int getLevelTotalScore(const UserLevelDataVO& userLevel) const;
    int getStoryTotalScore() const;

    // Replaces the record of the same part in its chapter, or appends it (and the chapter).
    void addUserLevelPart(std::shared_ptr<UserLevelPartDataVO> visitedPartData);
    // Opens a part, and its chapter when needed; an opened part keeps its status and score.
    // Parts open in order: a part that would leave a gap in the tree, or that the map
    // lacks, is refused with a debug line.
    void openNewPart(int level, int part);
    // The part after (level, part) by the static map; after a chapter's last part, the
    // first part of the next chapter. Nothing is checked or opened.
    OpenGameParamVO getNextPart(int level, int part) const;
    // True for the last part of the last chapter, which ends the story.
    bool isLastPart(int level, int part) const;

private:
    MapDataVO data_;
};
