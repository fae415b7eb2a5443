/*
 * Gives each phase its fixed lower-case name; a value outside the enumerators gives an empty text.
 */
#include "platform/display/TouchPhase.hpp"

namespace display {

std::string_view toString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
    }
    return "";
}

}  // namespace display
