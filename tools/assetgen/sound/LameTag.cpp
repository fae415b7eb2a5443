/*
 * Locates the encoder's tag near the start of an MP3 and reads or rewrites two trim values in
 * place. The constructor finds the tag and verifies its checksum before the other methods may use
 * the offset. The object works on the caller's vector by reference, so the vector must outlive it
 * and keep its tag where it was found.
 */
#include "tools/assetgen/sound/LameTag.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace soundgen {

namespace {
constexpr std::size_t kTrimAt = 21;       // delay and padding, three bytes after the version
constexpr std::size_t kChecksumAt = 34;   // checksum of everything of the frame before it
// Reaches to the end of the two checksum bytes at kChecksumAt.
constexpr std::size_t kTagSize = 36;
constexpr std::size_t kSearch = 200;
}

LameTag::LameTag(std::vector<std::uint8_t>& mp3) : mp3_(mp3) {
    const std::size_t limit = std::min(mp3.size(), kSearch);
    const auto begin = mp3.begin();
    // The - 1 leaves out the literal's terminating zero, which would otherwise have to match as
    // well.
    const auto info = std::search(begin, begin + limit, std::begin("Info"), std::end("Info") - 1);
    // The search starts at "Info", so a "LAME" before it is not taken. If "Info" was not found,
    // the range is empty and this fails too.
    const auto tag = std::search(info, begin + limit, std::begin("LAME"), std::end("LAME") - 1);
    if (info == begin + limit || tag == begin + limit || static_cast<std::size_t>(tag - begin) + kTagSize > mp3.size())
        throw std::runtime_error("the MP3 has no encoder info frame");
    tag_ = static_cast<std::size_t>(tag - begin);
    const std::uint16_t stored = static_cast<std::uint16_t>(mp3_[tag_ + kChecksumAt] << 8 | mp3_[tag_ + kChecksumAt + 1]);
    if (checksum(mp3_.data(), tag_ + kChecksumAt) != stored) throw std::runtime_error("the MP3's info frame is damaged");
}

// Two twelve-bit values share three bytes, high bits first: the bytes 12 34 56 in hex hold a delay
// of 0x123 and a padding of 0x456.
int LameTag::delay() const { return mp3_[tag_ + kTrimAt] << 4 | mp3_[tag_ + kTrimAt + 1] >> 4; }

int LameTag::padding() const { return (mp3_[tag_ + kTrimAt + 1] & 0x0f) << 8 | mp3_[tag_ + kTrimAt + 2]; }

void LameTag::setTrim(int delay, int padding) {
    // A larger value would spill into the neighbouring bits, so it is refused before any byte
    // changes.
    if (delay < 0 || delay > 0xfff || padding < 0 || padding > 0xfff)
        throw std::runtime_error("encoder delay or padding does not fit the info frame");
    mp3_[tag_ + kTrimAt] = static_cast<std::uint8_t>(delay >> 4);
    mp3_[tag_ + kTrimAt + 1] = static_cast<std::uint8_t>((delay & 0x0f) << 4 | padding >> 8);
    mp3_[tag_ + kTrimAt + 2] = static_cast<std::uint8_t>(padding & 0xff);
    // The checksum covers the three bytes just written, so it has to be computed after them.
    const std::uint16_t sum = checksum(mp3_.data(), tag_ + kChecksumAt);
    mp3_[tag_ + kChecksumAt] = static_cast<std::uint8_t>(sum >> 8);
    mp3_[tag_ + kChecksumAt + 1] = static_cast<std::uint8_t>(sum & 0xff);
}

// CRC-16 with the reflected polynomial 0xA001, starting from zero, as the info frame uses.
std::uint16_t LameTag::checksum(const std::uint8_t* bytes, std::size_t count) {
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

}  // namespace soundgen
