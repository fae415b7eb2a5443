#pragma once
#include "game/levels/levelf/part9/LevelPartData.hpp"

namespace levelf::part9 {

// Part F9: three dropping flies, two blood-sucking flies, three dragonflies and three bees.
class LevelFPartK final : public ChapterPart<Chapter, LevelFPartK, LevelPartData> {
public:
    std::string_view className() const override { return "LevelFPartK"; }
};

}  // namespace levelf::part9
