#pragma once
#include <filesystem>

namespace audiotest {

// Writes a sine tone of exactly `frames` frames as an MP3 file with the encoder's delay
// and padding recorded, so that a gapless decoder gives back exactly that many frames.
void writeSineMp3(const std::filesystem::path& file, int frames, int channels = 1, double hz = 440.0,
                  int rate = 44100);

}  // namespace audiotest
