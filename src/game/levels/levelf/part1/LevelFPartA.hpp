#pragma once
#include "game/levels/levelf/part1/LevelPartData.hpp"

namespace levelf::part1 {

// Part F1: two dropping flies and a blood-sucking fly.
class LevelFPartA final : public ChapterPart<Chapter, LevelFPartA, LevelPartData> {
public:
    std::string_view className() const override { return "LevelFPartA"; }
};

}  // namespace levelf::part1
