#pragma once
#include "game/levels/levelf/part5/LevelPartData.hpp"

namespace levelf::part5 {

// Part F5: three dropping flies and two dragonflies.
class LevelFPartE final : public ChapterPart<Chapter, LevelFPartE, LevelPartData> {
public:
    std::string_view className() const override { return "LevelFPartE"; }
};

}  // namespace levelf::part5
