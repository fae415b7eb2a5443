#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/media/audio/PcmReader.hpp"

struct mpg123_handle_struct;

namespace media {

// An MP3 file decoded as it is read (libmpg123), to 16-bit samples at the file's own rate.
// Encoder delay and padding are trimmed, so the length is the sound as it was encoded.
class Mp3Decoder : public PcmReader {
public:
    // Opens and checks the file; null with `error` set when it cannot be read or holds no
    // MPEG audio.
    static std::unique_ptr<Mp3Decoder> open(const std::filesystem::path& file, std::string& error);
    ~Mp3Decoder() override;
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    int rate() const override { return rate_; }
    int channels() const override { return channels_; }
    std::size_t lengthFrames() const override { return length_; }
    std::size_t read(std::int16_t* out, std::size_t frames) override;
    bool seek(std::size_t frame) override;

private:
    explicit Mp3Decoder(mpg123_handle_struct* handle) : handle_(handle) {}

    mpg123_handle_struct* handle_;
    int rate_ = 0;
    int channels_ = 0;
    std::size_t length_ = 0;
};

}  // namespace media
