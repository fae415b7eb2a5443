/*
 * Decodes an MP3 through one libmpg123 handle into interleaved 32-bit floats: open, read the
 * format, then pull blocks until the stream ends. Failures come back in `error`, and samples
 * decoded before a mid-stream failure stay in the result.
 */
#include "tests/sounds/DecodedSound.hpp"

#include <mpg123.h>

#include <memory>

DecodedSound DecodedSound::read(const std::string& path) {
    DecodedSound sound;
    mpg123_init();
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> mh(mpg123_new(nullptr, &err), &mpg123_delete);
    if (!mh) {
        sound.error = "mpg123_new failed";
        return sound;
    }
    mpg123_param(mh.get(), MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    // Clearing the formats first leaves float as the sole output encoding, which the cast in the
    // read loop relies on.
    mpg123_format_none(mh.get());
    for (long rate : {32000L, 44100L, 48000L, 22050L, 24000L, 16000L, 11025L, 12000L, 8000L})
        mpg123_format(mh.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(mh.get(), path.c_str()) != MPG123_OK) {
        sound.error = "cannot open " + path;
        return sound;
    }
    int encoding = 0;
    if (mpg123_getformat(mh.get(), &sound.rate, &sound.channels, &encoding) != MPG123_OK) {
        sound.error = "no format in " + path;
        return sound;
    }
    std::vector<unsigned char> chunk(1 << 16);
    for (;;) {
        std::size_t done = 0;
        err = mpg123_read(mh.get(), chunk.data(), chunk.size(), &done);
        const auto* f = reinterpret_cast<const float*>(chunk.data());
        // The last read can report MPG123_DONE together with data, so samples are appended before
        // the status is checked; 4608 bytes give 1152 floats.
        sound.samples.insert(sound.samples.end(), f, f + done / sizeof(float));
        if (err == MPG123_DONE) break;
        if (err != MPG123_OK) {
            sound.error = std::string("decode error in ") + path + ": " + mpg123_plain_strerror(err);
            break;
        }
    }
    mpg123_close(mh.get());
    return sound;
}
