#pragma once
#include "game/levels/levelb/part8/LevelPartData.hpp"

namespace levelb::part8 {

// Part B8: two flies, three blood-sucking flies, a gold fly and two bees that come back sooner.
class LevelBPartH final : public ChapterPart<Chapter, LevelBPartH, LevelPartData> {
public:
    std::string_view className() const override { return "LevelBPartH"; }
};

}  // namespace levelb::part8
