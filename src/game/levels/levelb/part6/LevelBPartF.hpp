#pragma once
#include "game/levels/levelb/part6/LevelPartData.hpp"

namespace levelb::part6 {

// Part B6: two flies, two blood-sucking flies, a gold fly and two bees.
class LevelBPartF final : public ChapterPart<Chapter, LevelBPartF, LevelPartData> {
public:
    std::string_view className() const override { return "LevelBPartF"; }
};

}  // namespace levelb::part6
