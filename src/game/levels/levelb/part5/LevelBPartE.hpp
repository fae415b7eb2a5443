#pragma once
#include "game/levels/levelb/part5/LevelPartData.hpp"

namespace levelb::part5 {

// Part B5: as B4.
class LevelBPartE final : public ChapterPart<Chapter, LevelBPartE, LevelPartData> {
public:
    std::string_view className() const override { return "LevelBPartE"; }
};

}  // namespace levelb::part5
