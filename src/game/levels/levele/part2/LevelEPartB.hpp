#pragma once
#include "game/levels/levele/part2/LevelPartData.hpp"

namespace levele::part2 {

// Part E2: the blood-sucking fly, two splitting flies, the gold fly and two bees; it asks
// for an advert at its start.
class LevelEPartB final : public ChapterPart<Chapter, LevelEPartB, LevelPartData> {
public:
    std::string_view className() const override { return "LevelEPartB"; }
};

}  // namespace levele::part2
