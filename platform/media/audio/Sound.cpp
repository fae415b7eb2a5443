#include "platform/media/audio/Sound.hpp"

#include <algorithm>
#include <cmath>

#include "platform/host/FrameQueue.hpp"
#include "platform/media/audio/AudioEngine.hpp"
#include "platform/media/audio/MemoryPcmReader.hpp"
#include "platform/media/audio/Mp3Decoder.hpp"
#include "platform/media/audio/SoundChannel.hpp"
#include "platform/media/audio/SoundData.hpp"

namespace media {

Sound::Sound(std::shared_ptr<AudioEngine> engine, Mode mode) : engine_(std::move(engine)), mode_(mode) {}

void Sound::load(const std::string& path) {
    if (state_ != State::Empty) {
        engine_->log("Sound: '" + path + "' asked of a sound that already holds '" + path_ + "'");
        return;
    }
    state_ = State::Loading;
    path_ = path;
    std::weak_ptr<Sound> self = weak_from_this();
    engine_->frames().post([self] {
        if (auto sound = self.lock()) sound->finishLoad();
    });
}

void Sound::finishLoad() {
    std::string error;
    auto file = engine_->assetRoot().resolve(path_, error);
    if (!file) return fail(error);
    auto decoder = Mp3Decoder::open(*file, error);
    if (!decoder) return fail(error);
    file_ = *file;
    rate_ = decoder->rate();
    lengthFrames_ = decoder->lengthFrames();
    if (mode_ == Mode::Decoded) data_ = std::make_shared<const SoundData>(SoundData::decode(*decoder));
    state_ = State::Loaded;
    complete_.dispatch();
}

void Sound::fail(const std::string& reason) {
    state_ = State::Failed;
    ioError_.dispatch("cannot read sound file '" + path_ + "': " + reason);
}

double Sound::length() const { return rate_ > 0 ? double(lengthFrames_) * 1000.0 / rate_ : 0.0; }

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops) {
    if (state_ != State::Loaded || engine_->silent()) return nullptr;
    std::unique_ptr<PcmReader> reader;
    if (mode_ == Mode::Decoded) {
        reader = std::make_unique<MemoryPcmReader>(data_);
    } else {
        std::string error;
        reader = Mp3Decoder::open(file_, error);
        if (!reader) {
            engine_->log("Sound: cannot stream '" + path_ + "': " + error);
            return nullptr;
        }
    }
    auto startFrame = std::size_t(std::max(0.0, std::floor(startMs * rate_ / 1000.0)));
    return engine_->start(std::move(reader), startFrame, loops);
}

}  // namespace media
