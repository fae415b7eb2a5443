#pragma once
#include "platform/display/DisplayObjectContainer.hpp"

namespace display {

// The plain container that screens, layers and characters are built from.
class Sprite : public DisplayObjectContainer {
public:
    std::string_view className() const override { return "Sprite"; }
};

}  // namespace display
