#pragma once
#include "game/levels/leveld/part10/LevelPartData.hpp"

namespace leveld::part10 {

// Part D10: three second blood-sucking flies, two blinking flies, two gold flies and three
// bees; the chapter's last.
class LevelDPartL final : public ChapterPart<Chapter, LevelDPartL, LevelPartData> {
public:
    std::string_view className() const override { return "LevelDPartL"; }
};

}  // namespace leveld::part10
