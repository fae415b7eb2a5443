/*
 * Gives a bitmap a fresh serial whenever another is assigned to it, so pixels and serial change
 * together.
 */
#include "platform/display/Bitmap.hpp"

#include <atomic>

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
    // Pictures are decoded on worker threads too.
    static std::atomic<std::uint64_t> counter{0};
    // Relaxed order is enough because only uniqueness matters. Serials start at 1, so 0 is never
    // handed out before wraparound.
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace display
