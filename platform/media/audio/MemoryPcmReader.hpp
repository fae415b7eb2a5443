#pragma once
#include <memory>

#include "platform/media/audio/PcmReader.hpp"
#include "platform/media/audio/SoundData.hpp"

namespace media {

// Reads decoded sound data held in memory; the reader keeps the data alive.
class MemoryPcmReader : public PcmReader {
public:
    explicit MemoryPcmReader(std::shared_ptr<const SoundData> data) : data_(std::move(data)) {}

    int rate() const override { return data_->rate; }
    int channels() const override { return data_->channels; }
    std::size_t lengthFrames() const override { return data_->frames(); }
    std::size_t read(std::int16_t* out, std::size_t frames) override;
    bool seek(std::size_t frame) override;

private:
    std::shared_ptr<const SoundData> data_;
    std::size_t at_ = 0;
};

}  // namespace media
