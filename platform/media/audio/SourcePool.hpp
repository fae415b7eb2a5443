#pragma once
#include <AL/al.h>

#include <optional>
#include <vector>

namespace media {

// OpenAL sources and buffers handed out to channels and taken back when a play ends, so a
// busy part does not create and delete them every time a character buzzes.
class SourcePool {
public:
    SourcePool() = default;
    ~SourcePool();
    SourcePool(const SourcePool&) = delete;
    SourcePool& operator=(const SourcePool&) = delete;

    // A stopped source with no buffers; none when the output can mix no more.
    std::optional<ALuint> takeSource();
    // Stops the source and detaches its buffers (give those back separately).
    void giveSource(ALuint source);

    ALuint takeBuffer();
    void giveBuffer(ALuint buffer);

private:
    std::vector<ALuint> allSources_, freeSources_;
    std::vector<ALuint> allBuffers_, freeBuffers_;
};

}  // namespace media
