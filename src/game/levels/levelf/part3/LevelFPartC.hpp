#pragma once
#include "game/levels/levelf/part3/LevelPartData.hpp"

namespace levelf::part3 {

// Part F3: three dropping flies, two blood-sucking flies and a dragonfly.
class LevelFPartC final : public ChapterPart<Chapter, LevelFPartC, LevelPartData> {
public:
    std::string_view className() const override { return "LevelFPartC"; }
};

}  // namespace levelf::part3
