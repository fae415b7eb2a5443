#pragma once
#include "game/levels/levelc/part3/LevelPartData.hpp"

namespace levelc::part3 {

// Part C3: two flies, a splitting fly and two bees.
class LevelCPartC final : public ChapterPart<Chapter, LevelCPartC, LevelPartData> {
public:
    std::string_view className() const override { return "LevelCPartC"; }
};

}  // namespace levelc::part3
