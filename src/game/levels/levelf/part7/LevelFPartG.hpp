#pragma once
#include "game/levels/levelf/part7/LevelPartData.hpp"

namespace levelf::part7 {

// Part F7: three dropping flies, a blood-sucking fly, three dragonflies and two bees.
class LevelFPartG final : public ChapterPart<Chapter, LevelFPartG, LevelPartData> {
public:
    std::string_view className() const override { return "LevelFPartG"; }
};

}  // namespace levelf::part7
