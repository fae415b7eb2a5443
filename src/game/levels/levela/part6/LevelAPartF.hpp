#pragma once
#include "game/levels/levela/part6/LevelPartData.hpp"

namespace levela::part6 {

// Part A6: three landing flies, a gold fly, a bee; the part asks for a full-screen advert at its start.
class LevelAPartF final : public ChapterPart<Chapter, LevelAPartF, LevelPartData> {
public:
    std::string_view className() const override { return "LevelAPartF"; }
};

}  // namespace levela::part6
