#pragma once
#include "game/levels/levelf/part6/LevelPartData.hpp"

namespace levelf::part6 {

// Part F6: three dropping flies and three dragonflies, the frog lower on the bank.
class LevelFPartF final : public ChapterPart<Chapter, LevelFPartF, LevelPartData> {
public:
    std::string_view className() const override { return "LevelFPartF"; }
};

}  // namespace levelf::part6
