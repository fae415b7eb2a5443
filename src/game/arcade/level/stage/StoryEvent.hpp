#pragma once
#include <string>

#include "platform/display/Event.hpp"

// A stage's limit was passed: `index` is the stage to build next.
class StoryEvent : public display::Event {
public:
    inline static const std::string STAGE_END = "endstage";

    StoryEvent(const std::string& type, int index_) : display::Event(type, false), index(index_) {}

    int index;
};
