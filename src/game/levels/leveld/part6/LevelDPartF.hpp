#pragma once
#include "game/levels/leveld/part6/LevelPartData.hpp"

namespace leveld::part6 {

// Part D6: the second blood-sucking fly, a splitting fly, two blinking flies, two gold flies
// and two bees.
class LevelDPartF final : public ChapterPart<Chapter, LevelDPartF, LevelPartData> {
public:
    std::string_view className() const override { return "LevelDPartF"; }
};

}  // namespace leveld::part6
