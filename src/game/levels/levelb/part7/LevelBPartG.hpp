#pragma once
#include "game/levels/levelb/part7/LevelPartData.hpp"

namespace levelb::part7 {

// Part B7: as B6.
class LevelBPartG final : public ChapterPart<Chapter, LevelBPartG, LevelPartData> {
public:
    std::string_view className() const override { return "LevelBPartG"; }
};

}  // namespace levelb::part7
