#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace media {

class PcmReader;

// A sound decoded whole into memory. Every channel playing it holds a shared reference,
// so the data lives as long as the last of its plays.
struct SoundData {
    int rate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }

    // Reads the reader to its end.
    static SoundData decode(PcmReader& reader);
};

}  // namespace media
