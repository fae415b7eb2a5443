#pragma once
#include "game/levels/levelf/part8/LevelPartData.hpp"

namespace levelf::part8 {

// Part F8: three dropping flies, a blood-sucking fly, three dragonflies and three bees.
class LevelFPartH final : public ChapterPart<Chapter, LevelFPartH, LevelPartData> {
public:
    std::string_view className() const override { return "LevelFPartH"; }
};

}  // namespace levelf::part8
