#pragma once
#include "game/levels/levelb/part4/LevelPartData.hpp"

namespace levelb::part4 {

// Part B4: two flies, a blood-sucking fly, two gold flies and two bees.
class LevelBPartD final : public ChapterPart<Chapter, LevelBPartD, LevelPartData> {
public:
    std::string_view className() const override { return "LevelBPartD"; }
};

}  // namespace levelb::part4
