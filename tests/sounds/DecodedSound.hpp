#pragma once
#include <string>
#include <vector>

// An MP3 file decoded whole by libmpg123 with gapless trimming on, as float samples.
struct DecodedSound {
    long rate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved
    std::string error;           // empty when the file decoded

    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    float at(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }

    static DecodedSound read(const std::string& path);
};
