#pragma once
#include "game/levels/leveld/part3/LevelPartData.hpp"

namespace leveld::part3 {

// Part D3: as D1.
class LevelDPartC final : public ChapterPart<Chapter, LevelDPartC, LevelPartData> {
public:
    std::string_view className() const override { return "LevelDPartC"; }
};

}  // namespace leveld::part3
