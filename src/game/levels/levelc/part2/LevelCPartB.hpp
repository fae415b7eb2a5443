#pragma once
#include "game/levels/levelc/part2/LevelPartData.hpp"

namespace levelc::part2 {

// Part C2: two flies, a splitting fly and three bees; it asks for an advert at its start.
class LevelCPartB final : public ChapterPart<Chapter, LevelCPartB, LevelPartData> {
public:
    std::string_view className() const override { return "LevelCPartB"; }
};

}  // namespace levelc::part2
