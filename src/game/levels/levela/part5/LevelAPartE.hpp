#pragma once
#include "game/levels/levela/part5/LevelPartData.hpp"

namespace levela::part5 {

// Part A5: the first bee; the gold fly may bring a bee potion; the turtle faces the other way.
class LevelAPartE final : public ChapterPart<Chapter, LevelAPartE, LevelPartData> {
public:
    std::string_view className() const override { return "LevelAPartE"; }
};

}  // namespace levela::part5
