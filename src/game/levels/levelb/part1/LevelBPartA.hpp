#pragma once
#include "game/levels/levelb/part1/LevelPartData.hpp"

namespace levelb::part1 {

// Part B1: three flies, a gold fly and a bee.
class LevelBPartA final : public ChapterPart<Chapter, LevelBPartA, LevelPartData> {
public:
    std::string_view className() const override { return "LevelBPartA"; }
};

}  // namespace levelb::part1
