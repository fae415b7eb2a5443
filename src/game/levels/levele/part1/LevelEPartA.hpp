#pragma once
#include "game/levels/levele/part1/LevelPartData.hpp"

namespace levele::part1 {

// Part E1: two flies, the splitting fly, the gold fly and two bees.
class LevelEPartA final : public ChapterPart<Chapter, LevelEPartA, LevelPartData> {
public:
    std::string_view className() const override { return "LevelEPartA"; }
};

}  // namespace levele::part1
