#pragma once
#include "game/levels/levela/part7/LevelPartData.hpp"

namespace levela::part7 {

// Part A7: three landing flies, a gold fly and a bee that comes back sooner.
class LevelAPartG final : public ChapterPart<Chapter, LevelAPartG, LevelPartData> {
public:
    std::string_view className() const override { return "LevelAPartG"; }
};

}  // namespace levela::part7
