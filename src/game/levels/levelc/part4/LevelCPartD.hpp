#pragma once
#include "game/levels/levelc/part4/LevelPartData.hpp"

namespace levelc::part4 {

// Part C4: a fly, two splitting flies, the dragonfly that hunts them, and two bees.
class LevelCPartD final : public ChapterPart<Chapter, LevelCPartD, LevelPartData> {
public:
    std::string_view className() const override { return "LevelCPartD"; }
};

}  // namespace levelc::part4
