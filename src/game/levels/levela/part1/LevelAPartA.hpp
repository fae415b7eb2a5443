#pragma once
#include "game/levels/levela/part1/LevelPartData.hpp"

namespace levela::part1 {

// Part A1: six landing flies, two of them may land; the aim box reaches to x = 15.
class LevelAPartA final : public ChapterPart<Chapter, LevelAPartA, LevelPartData> {
public:
    std::string_view className() const override { return "LevelAPartA"; }
};

}  // namespace levela::part1
