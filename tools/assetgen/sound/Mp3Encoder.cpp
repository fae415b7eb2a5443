/*
 * Turns a signal into a complete MP3 in memory through LAME. The samples are copied into one plane
 * per channel, encoded and flushed; then the finished info frame replaces the one reserved at the
 * head. For a loop, the extra frames encoded on both sides are finally added to the trim in that
 * frame. Every failure throws, and the encoder handle closes itself on the way out.
 */
#include "tools/assetgen/sound/Mp3Encoder.hpp"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>

#include "tools/assetgen/sound/LameTag.hpp"

namespace soundgen {

namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

// The settings must all be made before lame_init_params, which checks and applies them. Equal
// input and output rates rule out resampling, so the frame counts behind the trim stay valid.
Encoder open(int channels, int kbps) {
    Encoder lame(lame_init(), &lame_close);
    if (!lame) throw std::runtime_error("the MP3 encoder cannot start");
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), channels);
    lame_set_mode(lame.get(), channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), kbps);
    lame_set_quality(lame.get(), 3);
    lame_set_bWriteVbrTag(lame.get(), 1);
    // An ID3 tag at the front would displace the info frame, which encode expects at byte 0.
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("the MP3 encoder refuses its settings");
    return lame;
}

}  // namespace

std::vector<std::uint8_t> Mp3Encoder::encode(const Signal& signal, int kbps) {
    const std::size_t frames = signal.frames();
    if (frames == 0) throw std::runtime_error("nothing to encode");
    const bool loop = signal.periodic();
    const std::size_t lead = loop ? kLead : 0;
    const std::size_t trail = loop ? kTrail : 0;
    const std::size_t total = lead + frames + trail;

    // Planar copies, the loop wrapped round its seam.
    const int channels = signal.channels();
    std::vector<std::vector<float>> planes(channels, std::vector<float>(total));
    for (std::size_t i = 0; i < total; ++i) {
        // Adding enough whole loops keeps the unsigned sum from going below zero, even for a loop
        // shorter than the lead. With 1000 frames and a lead of 2048, i = 0 gives (0 + 3000 -
        // 2048) % 1000 = 952, and i = 2048 gives frame 0.
        const std::size_t from = (i + frames * ((lead / frames) + 1) - lead) % frames;
        for (int c = 0; c < channels; ++c) planes[c][i] = signal.sample(from, c);
    }

    Encoder lame = open(channels, kbps);
    // LAME's stated worst case: 1.25 bytes per sample frame plus 7200, the latter also being what
    // a flush may need.
    std::vector<std::uint8_t> mp3(total * 5 / 4 + 7200);
    // In mono this is the left plane again.
    const float* right = planes[channels - 1].data();
    int written = lame_encode_buffer_ieee_float(lame.get(), planes[0].data(), right, static_cast<int>(total), mp3.data(),
                                                static_cast<int>(mp3.size()));
    if (written < 0) throw std::runtime_error("the MP3 encoder failed");
    std::size_t size = static_cast<std::size_t>(written);
    mp3.resize(size + 7200);
    written = lame_encode_flush(lame.get(), mp3.data() + size, 7200);
    if (written < 0) throw std::runtime_error("the MP3 encoder failed to flush");
    size += static_cast<std::size_t>(written);
    mp3.resize(size);

    // The info frame was reserved at the head of the stream; it is filled in now.
    std::vector<std::uint8_t> tag(4096);
    // The frame holds totals for the whole stream, so it can be fetched only after the flush.
    const std::size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    if (tagSize == 0 || tagSize > size) throw std::runtime_error("the MP3 encoder wrote no info frame");
    std::copy(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(tagSize), mp3.begin());

    // LameTag checks the checksum on construction, so the finished frame must already be in place.
    LameTag info(mp3);
    if (info.delay() != lame_get_encoder_delay(lame.get()) || info.padding() != lame_get_encoder_padding(lame.get()))
        throw std::runtime_error("the MP3 info frame does not hold the encoder's trim");
    // setTrim throws above 4095, so the lead of 2048 leaves 2047 for the encoder's own delay, and
    // the trail of 1152 leaves 2943 for its padding.
    if (loop) info.setTrim(info.delay() + static_cast<int>(lead), info.padding() + static_cast<int>(trail));
    return mp3;
}

}  // namespace soundgen
