#pragma once
#include "game/levels/levelc/part8/LevelPartData.hpp"

namespace levelc::part8 {

// Part C8: the blood-sucking fly, three splitting flies, the dragonfly and three bees;
// spiders may carry the fly potion; it asks for an advert at its start.
class LevelCPartH final : public ChapterPart<Chapter, LevelCPartH, LevelPartData> {
public:
    std::string_view className() const override { return "LevelCPartH"; }
};

}  // namespace levelc::part8
