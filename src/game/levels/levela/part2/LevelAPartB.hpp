#pragma once
#include "game/levels/levela/part2/LevelPartData.hpp"

namespace levela::part2 {

// Part A2: six landing flies, two of them may land.
class LevelAPartB final : public ChapterPart<Chapter, LevelAPartB, LevelPartData> {
public:
    std::string_view className() const override { return "LevelAPartB"; }
};

}  // namespace levela::part2
