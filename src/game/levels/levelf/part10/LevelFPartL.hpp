#pragma once
#include "game/levels/levelf/part10/LevelPartData.hpp"

namespace levelf::part10 {

// Part F10: F9's scene for 90 seconds, the story's last part.
class LevelFPartL final : public ChapterPart<Chapter, LevelFPartL, LevelPartData> {
public:
    std::string_view className() const override { return "LevelFPartL"; }
};

}  // namespace levelf::part10
