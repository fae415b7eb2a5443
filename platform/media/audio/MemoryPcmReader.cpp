/*
 * Copies frames out of shared decoded samples from a cursor that never passes the length, so the
 * subtraction in read cannot wrap below zero.
 */
#include "platform/media/audio/MemoryPcmReader.hpp"

#include <algorithm>

namespace media {

std::size_t MemoryPcmReader::read(std::int16_t* out, std::size_t frames) {
    std::size_t n = std::min(frames, data_->frames() - at_);
    auto ch = std::size_t(data_->channels);
    std::copy_n(data_->samples.begin() + std::ptrdiff_t(at_ * ch), n * ch, out);
    at_ += n;
    return n;
}

bool MemoryPcmReader::seek(std::size_t frame) {
    at_ = std::min(frame, data_->frames());
    return true;
}

}  // namespace media
