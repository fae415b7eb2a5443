#include "platform/display/Bitmap.hpp"

namespace display {

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this == &other) return *this;
    width = other.width;
    height = other.height;
    pixels = other.pixels;
    serial = nextSerial();
    return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this == &other) return *this;
    width = other.width;
    height = other.height;
    pixels = std::move(other.pixels);
    serial = nextSerial();
    return *this;
}

std::uint64_t Bitmap::nextSerial() {
    static std::uint64_t counter = 0;  // main thread only
    return ++counter;
}

}  // namespace display
