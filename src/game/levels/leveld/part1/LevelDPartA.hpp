#pragma once
#include "game/levels/leveld/part1/LevelPartData.hpp"

namespace leveld::part1 {

// Part D1: a fly, a splitting fly, a blinking fly, two gold flies and two bees.
class LevelDPartA final : public ChapterPart<Chapter, LevelDPartA, LevelPartData> {
public:
    std::string_view className() const override { return "LevelDPartA"; }
};

}  // namespace leveld::part1
