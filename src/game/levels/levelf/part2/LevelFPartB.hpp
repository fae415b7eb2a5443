#pragma once
#include "game/levels/levelf/part2/LevelPartData.hpp"

namespace levelf::part2 {

// Part F2: three dropping flies, a blood-sucking fly and a dragonfly.
class LevelFPartB final : public ChapterPart<Chapter, LevelFPartB, LevelPartData> {
public:
    std::string_view className() const override { return "LevelFPartB"; }
};

}  // namespace levelf::part2
