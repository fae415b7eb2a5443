#pragma once
#include "game/levels/leveld/part4/LevelPartData.hpp"

namespace leveld::part4 {

// Part D4: a fly, two splitting and two blinking flies, two dragonflies that hunt them, two
// gold flies and two bees; the prey are tested before the bees.
class LevelDPartD final : public ChapterPart<Chapter, LevelDPartD, LevelPartData> {
public:
    std::string_view className() const override { return "LevelDPartD"; }
};

}  // namespace leveld::part4
