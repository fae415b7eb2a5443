#pragma once
#include "game/levels/levele/part8/LevelPartData.hpp"

namespace levele::part8 {

// Part E8: two second blood-sucking flies, four fruit flies, two dragonflies, the gold fly
// and two bees; it asks for an advert at its start.
class LevelEPartH final : public ChapterPart<Chapter, LevelEPartH, LevelPartData> {
public:
    std::string_view className() const override { return "LevelEPartH"; }
};

}  // namespace levele::part8
