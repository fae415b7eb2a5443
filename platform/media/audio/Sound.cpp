/*
 * Loads an MP3 on a worker and starts plays of it. load submits the file work and queues a
 * completion; the two share one Opened record, which the worker fills and finishLoad later copies
 * into the sound. The state leaves Empty once and never returns, so an object takes a single load,
 * even after a failure. play wraps the shared samples or a newly opened decoder in a reader and
 * passes it to the engine.
 */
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

struct Sound::Opened : host::WorkDone {
    std::filesystem::path file;
    int rate = 0;  // 0: the file could not be opened, `error` says why
    std::size_t lengthFrames = 0;
    std::shared_ptr<const SoundData> data;
    std::string error;
};

Sound::Sound(std::shared_ptr<AudioEngine> engine, Mode mode) : engine_(std::move(engine)), mode_(mode) {}

void Sound::load(const std::string& path) {
    if (state_ != State::Empty) {
        engine_->log("Sound: '" + path + "' asked of a sound that already holds '" + path_ + "'");
        return;
    }
    state_ = State::Loading;
    path_ = path;
    // The file is opened (and a decoded sound decoded) on a worker; the completion comes at
    // the next frame's gap, as it always has, which waits for the worker when the frame
    // queue waits.
    auto opened = std::make_shared<Opened>();
    engine_->decoders().submit([engine = engine_.get(), opened, path, decodes = mode_ == Mode::Decoded](bool run) {
        if (!run) {
            opened->error = "the load was given up";
        } else if (auto file = engine->assetRoot().resolve(path, opened->error)) {
            if (auto decoder = Mp3Decoder::open(*file, opened->error)) {
                opened->file = *file;
                opened->rate = decoder->rate();
                opened->lengthFrames = decoder->lengthFrames();
                if (decodes) opened->data = std::make_shared<const SoundData>(SoundData::decode(*decoder));
            }
        }
        // Reached on every branch, failed ones included, because the completion posted below waits
        // on this record.
        opened->finish();
    });
    // The queued completion does not keep the sound alive; if the sound is dropped while loading,
    // the result is ignored.
    std::weak_ptr<Sound> self = weak_from_this();
    engine_->frames().postWhen(opened, [self, opened] {
        if (auto sound = self.lock()) sound->finishLoad(*opened);
    });
}

void Sound::finishLoad(const Opened& opened) {
    // A refused path, an unreadable file and a job given up all leave the rate at 0.
    if (opened.rate <= 0) return fail(opened.error);
    file_ = opened.file;
    rate_ = opened.rate;
    lengthFrames_ = opened.lengthFrames;
    data_ = opened.data;
    // Set after the fields and before the listeners run, so a listener can call play at once.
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
    // At 44100 Hz, 1500 ms gives frame 66150. A negative offset becomes 0, and one past the end is
    // clamped by the channel.
    auto startFrame = std::size_t(std::max(0.0, std::floor(startMs * rate_ / 1000.0)));
    return engine_->start(std::move(reader), startFrame, loops);
}

}  // namespace media
