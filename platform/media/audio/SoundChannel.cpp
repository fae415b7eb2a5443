#include "platform/media/audio/SoundChannel.hpp"

#include <algorithm>
#include <limits>

#include "platform/media/audio/AudioEngine.hpp"

namespace media {
namespace {
// Buffers kept queued ahead of the mixer: 300 ms, far more than one frame.
constexpr std::size_t kQueuedChunks = 3;
}  // namespace

SoundChannel::SoundChannel(AudioEngine& engine, ALuint source, std::unique_ptr<PcmReader> reader,
                           std::size_t startFrame, int plays)
    : engine_(&engine),
      source_(source),
      reader_(std::move(reader)),
      rate_(reader_->rate()),
      startFrame_(std::min(startFrame, reader_->lengthFrames())),
      readFrame_(startFrame_),
      plays_(std::max(plays, 1)),
      latched_(startFrame_) {
    scratch_.resize(std::size_t(reader_->rate() / 10) * std::size_t(reader_->channels()));
    // A few chunks at the most: a vector that never grows again, so steady play allocates
    // nothing (a deque would take and give back blocks as chunks come and go).
    queued_.reserve(kQueuedChunks);
}

SoundChannel::~SoundChannel() {
    if (state_ == State::Playing && engine_) release(State::Stopped);
}

void SoundChannel::begin() {
    reader_->seek(startFrame_);
    refill();
    alSourcePlay(source_);
}

bool SoundChannel::queueChunk() {
    const std::size_t want = scratch_.size() / std::size_t(reader_->channels());
    while (!exhausted_) {
        std::size_t pos = readFrame_;
        std::size_t got = reader_->read(scratch_.data(), want);
        if (got < want) {
            // The pass ends in this chunk: the next chunk starts the next pass at the offset.
            ++passesRead_;
            if (passesRead_ >= plays_ || (got == 0 && pos == startFrame_)) exhausted_ = true;
            else reader_->seek(startFrame_);
            readFrame_ = startFrame_;
        } else {
            readFrame_ = pos + got;
        }
        if (got == 0) continue;
        ALuint buffer = engine_->pool_->takeBuffer();
        ALenum format = reader_->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(buffer, format, scratch_.data(), ALsizei(got * std::size_t(reader_->channels()) * sizeof(std::int16_t)),
                     reader_->rate());
        alSourceQueueBuffers(source_, 1, &buffer);
        queued_.push_back({buffer, pos, got});
        return true;
    }
    return false;
}

void SoundChannel::dropPlayed(bool keepLast) {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0 && queued_.size() > (keepLast ? 1u : 0u)) {
        ALuint buffer = queued_.front().buffer;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        engine_->pool_->giveBuffer(buffer);
        queued_.erase(queued_.begin());
    }
}

void SoundChannel::refill() {
    dropPlayed(true);
    while (queued_.size() < kQueuedChunks && queueChunk()) {
    }
}

bool SoundChannel::poll() {
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED) return false;
    if (exhausted_) {
        ALint processed = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
        if (std::size_t(processed) >= queued_.size()) return true;
    }
    // Ran dry before its data did: a play would start over the whole queue, so the played
    // buffers go first.
    dropPlayed(false);
    refill();
    alSourcePlay(source_);
    return false;
}

std::size_t SoundChannel::framesAt(ALint queueOffset) const {
    std::size_t off = std::size_t(std::max(queueOffset, 0));
    for (const auto& c : queued_) {
        if (off < c.frames) return c.fileStart + off;
        off -= c.frames;
    }
    return queued_.empty() ? latched_ : queued_.back().fileStart + queued_.back().frames;
}

std::size_t SoundChannel::currentFrame() const {
    ALint state = 0, offset = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED || state == AL_INITIAL) {
        // Not mixing: either not begun yet or at the end of what was queued.
        ALint processed = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
        if (processed == 0) return queued_.empty() ? latched_ : queued_.front().fileStart;
        return framesAt(std::numeric_limits<ALint>::max());
    }
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    return framesAt(offset);
}

double SoundChannel::position() const {
    std::size_t frame = state_ == State::Playing ? currentFrame() : latched_;
    return double(frame) * 1000.0 / rate_;
}

void SoundChannel::release(State why) {
    latched_ = currentFrame();
    state_ = why;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    for (const auto& c : queued_) engine_->pool_->giveBuffer(c.buffer);
    queued_.clear();
    engine_->pool_->giveSource(source_);
    reader_.reset();
}

void SoundChannel::stop() {
    if (state_ != State::Playing) return;
    AudioEngine* engine = engine_;
    release(State::Stopped);
    if (engine) engine->forget(this);
}

void SoundChannel::setVolume(double volume) {
    volume_ = std::max(volume, 0.0);
    if (state_ == State::Playing) alSourcef(source_, AL_GAIN, float(volume_));
}

}  // namespace media
