#pragma once
#include "game/levels/levele/part7/LevelPartData.hpp"

namespace levele::part7 {

// Part E7: two second blood-sucking flies, three fruit flies, the gold fly and two bees.
class LevelEPartG final : public ChapterPart<Chapter, LevelEPartG, LevelPartData> {
public:
    std::string_view className() const override { return "LevelEPartG"; }
};

}  // namespace levele::part7
