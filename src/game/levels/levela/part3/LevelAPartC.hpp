#pragma once
#include "game/levels/levela/part3/LevelPartData.hpp"

namespace levela::part3 {

// Part A3: four landing flies, one may land; a gold fly brings the aim preview.
class LevelAPartC final : public ChapterPart<Chapter, LevelAPartC, LevelPartData> {
public:
    std::string_view className() const override { return "LevelAPartC"; }
};

}  // namespace levela::part3
