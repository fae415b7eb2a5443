/*
 * Synthesises a sine wave as 16-bit samples, encodes it with LAME at 64 kbit/s and writes the
 * finished MP3 in one go. The whole stream stays in memory because its first frame is filled in
 * last.
 */
#include "tests/audio/Mp3Fixture.hpp"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace audiotest {

void writeSineMp3(const std::filesystem::path& file, int frames, int channels, double hz, int rate) {
    lame_global_flags* gf = lame_init();
    lame_set_num_channels(gf, channels);
    lame_set_in_samplerate(gf, rate);
    lame_set_out_samplerate(gf, rate);
    lame_set_mode(gf, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(gf, 64);
    // Reserves the first frame for the tag written after encoding.
    lame_set_bWriteVbrTag(gf, 1);
    if (lame_init_params(gf) < 0) throw std::runtime_error("lame_init_params failed");

    std::vector<short> pcm(std::size_t(frames) * std::size_t(channels));
    // Channel c sounds at (c + 1) times hz, so a stereo tone at 330 has 330 Hz on the left and 660
    // Hz on the right.
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            pcm[std::size_t(i * channels + c)] = short(std::lround(12000.0 * std::sin(2 * M_PI * hz * (c + 1) * i / rate)));

    // LAME's worst case is 1.25 times the sample count plus 7200 bytes; twice that also leaves
    // room for the flush.
    std::vector<unsigned char> out(std::size_t(1.25 * frames + 7200) * 2);
    int n = channels == 2 ? lame_encode_buffer_interleaved(gf, pcm.data(), frames, out.data(), int(out.size()))
                          : lame_encode_buffer(gf, pcm.data(), nullptr, frames, out.data(), int(out.size()));
    if (n < 0) throw std::runtime_error("lame_encode_buffer failed");
    int m = lame_encode_flush(gf, out.data() + n, int(out.size()) - n);
    out.resize(std::size_t(n + m));
    // The first frame was kept free for the tag that carries delay and padding.
    std::vector<unsigned char> tag(8192);
    // The tag is complete only after the flush, when the final padding is known.
    std::size_t t = lame_get_lametag_frame(gf, tag.data(), tag.size());
    std::copy_n(tag.begin(), std::min(t, out.size()), out.begin());
    lame_close(gf);

    std::filesystem::create_directories(file.parent_path());
    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
}

}  // namespace audiotest
