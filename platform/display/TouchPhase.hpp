#pragma once
#include <string_view>

namespace display {

enum class TouchPhase { Began, Moved, Ended };

// "began", "moved", "ended".
std::string_view toString(TouchPhase phase);

}  // namespace display
