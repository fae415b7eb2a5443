/*
 * Keeps OpenAL sources and buffers for reuse. The free lists hold what can be handed out again,
 * while the other two record everything made here, in use or not, for the destructor to delete.
 */
#include "platform/media/audio/SourcePool.hpp"

namespace media {

SourcePool::~SourcePool() {
    for (ALuint s : allSources_) {
        // Detaching comes first because OpenAL refuses to delete a buffer that is still attached
        // to a source.
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
    }
    if (!allSources_.empty()) alDeleteSources(ALsizei(allSources_.size()), allSources_.data());
    if (!allBuffers_.empty()) alDeleteBuffers(ALsizei(allBuffers_.size()), allBuffers_.data());
}

std::optional<ALuint> SourcePool::takeSource() {
    if (!freeSources_.empty()) {
        ALuint s = freeSources_.back();
        freeSources_.pop_back();
        return s;
    }
    // Clears any older error, so the check below speaks for alGenSources alone.
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) return std::nullopt;
    // Sounds are heard as they are, not placed in space.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0.f, 0.f, 0.f);
    alSourcef(s, AL_ROLLOFF_FACTOR, 0.f);
    allSources_.push_back(s);
    return s;
}

void SourcePool::giveSource(ALuint source) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    // The last play may have changed the gain, which would otherwise carry over to the next taker.
    alSourcef(source, AL_GAIN, 1.f);
    freeSources_.push_back(source);
}

ALuint SourcePool::takeBuffer() {
    if (!freeBuffers_.empty()) {
        ALuint b = freeBuffers_.back();
        freeBuffers_.pop_back();
        return b;
    }
    ALuint b = 0;
    alGenBuffers(1, &b);
    allBuffers_.push_back(b);
    return b;
}

void SourcePool::giveBuffer(ALuint buffer) { freeBuffers_.push_back(buffer); }

}  // namespace media
