/*
 * Turns an MP3 file into 16-bit frames through one mpg123 handle. Opening settles the output
 * format and measures the length before a decoder is handed out; after that read and seek move the
 * handle's single position, so two plays cannot share a decoder.
 */
#include "platform/media/audio/Mp3Decoder.hpp"

#include <mpg123.h>

namespace media {

std::unique_ptr<Mp3Decoder> Mp3Decoder::open(const std::filesystem::path& file, std::string& error) {
    int err = MPG123_OK;
    mpg123_handle* mh = mpg123_new(nullptr, &err);
    if (!mh) {
        error = mpg123_plain_strerror(err);
        return nullptr;
    }
    // From here the decoder owns the handle, so each early return below closes and deletes it.
    std::unique_ptr<Mp3Decoder> dec(new Mp3Decoder(mh));
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    if (mpg123_open(mh, file.c_str()) != MPG123_OK) {
        error = "cannot open the file";
        return nullptr;
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels < 1 ||
        channels > 2) {
        error = "no MPEG audio in the file";
        return nullptr;
    }
    // With the table emptied and one format allowed, output stays at the 16-bit samples that read
    // counts in bytes.
    mpg123_format_none(mh);
    mpg123_format(mh, rate, channels, MPG123_ENC_SIGNED_16);
    // The exact length needs one pass over the frames; it also builds the seek index.
    mpg123_scan(mh);
    off_t length = mpg123_length(mh);
    if (length <= 0) {
        error = "no MPEG audio in the file";
        return nullptr;
    }
    dec->rate_ = int(rate);
    dec->channels_ = channels;
    dec->length_ = std::size_t(length);
    return dec;
}

Mp3Decoder::~Mp3Decoder() {
    mpg123_close(handle_);
    mpg123_delete(handle_);
}

std::size_t Mp3Decoder::read(std::int16_t* out, std::size_t frames) {
    const std::size_t frameBytes = sizeof(std::int16_t) * std::size_t(channels_);
    auto* bytes = reinterpret_cast<unsigned char*>(out);
    std::size_t want = frames * frameBytes, have = 0;
    while (have < want) {
        size_t done = 0;
        int rc = mpg123_read(handle_, bytes + have, want - have, &done);
        have += done;
        // A format notice can arrive without data, so it is tested before the zero-byte check that
        // ends the loop.
        if (rc == MPG123_NEW_FORMAT) continue;
        if (rc != MPG123_OK || done == 0) break;
    }
    return have / frameBytes;
}

bool Mp3Decoder::seek(std::size_t frame) {
    if (frame > length_) frame = length_;
    return mpg123_seek(handle_, off_t(frame), SEEK_SET) >= 0;
}

}  // namespace media
