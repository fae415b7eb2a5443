#pragma once
#include "game/levels/leveld/part7/LevelPartData.hpp"

namespace leveld::part7 {

// Part D7: the second blood-sucking fly, a splitting fly, three blinking flies, two gold
// flies and two bees.
class LevelDPartG final : public ChapterPart<Chapter, LevelDPartG, LevelPartData> {
public:
    std::string_view className() const override { return "LevelDPartG"; }
};

}  // namespace leveld::part7
