#pragma once
#include "game/levels/leveld/part5/LevelPartData.hpp"

namespace leveld::part5 {

// Part D5: a splitting fly, two blinking flies, two gold flies and two bees; its start asks
// for a full-screen advert.
class LevelDPartE final : public ChapterPart<Chapter, LevelDPartE, LevelPartData> {
public:
    std::string_view className() const override { return "LevelDPartE"; }
};

}  // namespace leveld::part5
