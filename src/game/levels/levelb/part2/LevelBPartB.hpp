#pragma once
#include "game/levels/levelb/part2/LevelPartData.hpp"

namespace levelb::part2 {

// Part B2: three flies, two gold flies (one carries a bonus at a time) and a bee.
class LevelBPartB final : public ChapterPart<Chapter, LevelBPartB, LevelPartData> {
public:
    std::string_view className() const override { return "LevelBPartB"; }
};

}  // namespace levelb::part2
