#pragma once
#include "game/levels/levelf/part4/LevelPartData.hpp"

namespace levelf::part4 {

// Part F4: three dropping flies and two dragonflies, the frog lower on the bank.
class LevelFPartD final : public ChapterPart<Chapter, LevelFPartD, LevelPartData> {
public:
    std::string_view className() const override { return "LevelFPartD"; }
};

}  // namespace levelf::part4
