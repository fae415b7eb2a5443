#include "platform/display/Bitmap.hpp"

namespace display {

std::uint64_t Bitmap::nextSerial() {
    static std::uint64_t counter = 0;  // main thread only
    return ++counter;
}

}  // namespace display
