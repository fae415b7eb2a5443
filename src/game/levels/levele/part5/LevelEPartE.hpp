#pragma once
#include "game/levels/levele/part5/LevelPartData.hpp"

namespace levele::part5 {

// Part E5: the second blood-sucking fly, two fruit flies, the gold fly and two bees; it
// asks for an advert at its start.
class LevelEPartE final : public ChapterPart<Chapter, LevelEPartE, LevelPartData> {
public:
    std::string_view className() const override { return "LevelEPartE"; }
};

}  // namespace levele::part5
