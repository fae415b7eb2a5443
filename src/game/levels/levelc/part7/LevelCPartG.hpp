#pragma once
#include "game/levels/levelc/part7/LevelPartData.hpp"

namespace levelc::part7 {

// Part C7: two splitting flies, the dragonfly and two bees.
class LevelCPartG final : public ChapterPart<Chapter, LevelCPartG, LevelPartData> {
public:
    std::string_view className() const override { return "LevelCPartG"; }
};

}  // namespace levelc::part7
