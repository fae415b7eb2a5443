#pragma once
#include "game/levels/leveld/part9/LevelPartData.hpp"

namespace leveld::part9 {

// Part D9: two second blood-sucking flies, two blinking flies, two gold flies and two bees.
class LevelDPartK final : public ChapterPart<Chapter, LevelDPartK, LevelPartData> {
public:
    std::string_view className() const override { return "LevelDPartK"; }
};

}  // namespace leveld::part9
