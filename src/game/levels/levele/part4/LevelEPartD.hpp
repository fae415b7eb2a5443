#pragma once
#include "game/levels/levele/part4/LevelPartData.hpp"

namespace levele::part4 {

// Part E4: the blood-sucking fly, the fruit fly, the gold fly and two bees, with the
// faster tongue.
class LevelEPartD final : public ChapterPart<Chapter, LevelEPartD, LevelPartData> {
public:
    std::string_view className() const override { return "LevelEPartD"; }
};

}  // namespace levele::part4
