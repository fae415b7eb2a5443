#pragma once
#include "game/levels/levela/part4/LevelPartData.hpp"

namespace levela::part4 {

// Part A4: four landing flies, one may land, and a gold fly; the turtle further up.
class LevelAPartD final : public ChapterPart<Chapter, LevelAPartD, LevelPartData> {
public:
    std::string_view className() const override { return "LevelAPartD"; }
};

}  // namespace levela::part4
