#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

// The encoder's info frame at the head of an MP3: where it keeps the encoder delay and the
// padding that a gapless decoder trims from the decoded samples. Setting them recomputes the
// frame's checksum.
class LameTag {
public:
    // Finds the tag in the first frame of mp3; throws when there is none or it is damaged.
    explicit LameTag(std::vector<std::uint8_t>& mp3);

    int delay() const;
    int padding() const;
    // Both at most 4095 (twelve bits each).
    void setTrim(int delay, int padding);

    static std::uint16_t checksum(const std::uint8_t* bytes, std::size_t count);

private:
    std::vector<std::uint8_t>& mp3_;
    std::size_t tag_ = 0;  // offset of the "LAME" version string
};

}  // namespace soundgen
