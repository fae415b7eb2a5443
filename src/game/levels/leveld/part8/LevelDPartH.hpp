#pragma once
#include "game/levels/leveld/part8/LevelPartData.hpp"

namespace leveld::part8 {

// Part D8: two second blood-sucking flies, three blinking flies, two gold flies and two
// bees; its start asks for a full-screen advert.
class LevelDPartH final : public ChapterPart<Chapter, LevelDPartH, LevelPartData> {
public:
    std::string_view className() const override { return "LevelDPartH"; }
};

}  // namespace leveld::part8
