#pragma once
#include "game/levels/levelc/part1/LevelPartData.hpp"

namespace levelc::part1 {

// Part C1: two flies and three bees.
class LevelCPartA final : public ChapterPart<Chapter, LevelCPartA, LevelPartData> {
public:
    std::string_view className() const override { return "LevelCPartA"; }
};

}  // namespace levelc::part1
