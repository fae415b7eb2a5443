#pragma once
#include "game/levels/leveld/part2/LevelPartData.hpp"

namespace leveld::part2 {

// Part D2: as D1, ten seconds shorter; its start asks for a full-screen advert.
class LevelDPartB final : public ChapterPart<Chapter, LevelDPartB, LevelPartData> {
public:
    std::string_view className() const override { return "LevelDPartB"; }
};

}  // namespace leveld::part2
