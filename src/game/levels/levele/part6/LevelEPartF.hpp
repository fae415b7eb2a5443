#pragma once
#include "game/levels/levele/part6/LevelPartData.hpp"

namespace levele::part6 {

// Part E6: two second blood-sucking flies, three fruit flies, two dragonflies, the gold
// fly and two bees.
class LevelEPartF final : public ChapterPart<Chapter, LevelEPartF, LevelPartData> {
public:
    std::string_view className() const override { return "LevelEPartF"; }
};

}  // namespace levele::part6
