#pragma once
#include <AL/al.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/host/ListenerList.hpp"
#include "platform/media/audio/PcmReader.hpp"

namespace media {

class AudioEngine;

// One play of a sound on its own OpenAL source. The samples reach the source through a
// queue of 100 ms buffers refilled every frame, whether they come from memory or from a
// file being decoded, so loop counts and start offsets work the same for both: every pass
// restarts at the start offset. The channel holds its reader, and the reader its data, so
// the play goes on when the sound object that started it is dropped.
class SoundChannel {
public:
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Position within the current pass in milliseconds, counted from the start of the file
    // (the start offset included). After a stop or the end it stays where the play left off.
    double position() const;

    // Ends the play at once. A stopped channel never raises sound-complete.
    void stop();
    bool playing() const { return state_ == State::Playing; }

    double volume() const { return volume_; }
    void setVolume(double volume);

    // Raised on the main thread, from the engine's update, once the last pass has played
    // to its end; never after a stop.
    int addSoundCompleteListener(std::function<void()> fn) { return complete_.add(std::move(fn)); }
    void removeSoundCompleteListener(int id) { complete_.remove(id); }

private:
    friend class AudioEngine;
    enum class State { Playing, Stopped, Ended };
    struct Chunk {
        ALuint buffer;
        std::size_t fileStart;  // frame of the file the chunk begins with
        std::size_t frames;
    };

    SoundChannel(AudioEngine& engine, ALuint source, std::unique_ptr<PcmReader> reader, std::size_t startFrame,
                 int plays);

    void begin();
    // Takes back the buffers the source has played and queues new ones.
    void refill();
    // After the output has mixed: true when the last pass has ended. A source that ran dry
    // before its data did (a stalled frame) is started again.
    bool poll();
    // Latches the position and gives the source and buffers back (engine side of a stop).
    void release(State why);
    void raiseComplete() { complete_.dispatch(); }

    bool queueChunk();
    // Gives back the buffers the source has played; the last one stays queued when asked,
    // so a source at its end still tells where it stopped.
    void dropPlayed(bool keepLast);
    std::size_t framesAt(ALint queueOffset) const;
    std::size_t currentFrame() const;

    AudioEngine* engine_;
    ALuint source_;
    std::unique_ptr<PcmReader> reader_;  // closed (dropped) when the play ends
    int rate_;
    std::size_t startFrame_;
    std::size_t readFrame_;  // frame of the file the next read starts at
    int plays_;
    int passesRead_ = 0;  // passes wholly handed to the queue
    bool exhausted_ = false;
    std::vector<Chunk> queued_;  // oldest first; room for the whole queue from the start
    std::vector<std::int16_t> scratch_;
    State state_ = State::Playing;
    std::size_t latched_ = 0;
    double volume_ = 1.0;
    host::ListenerList<> complete_;
};

}  // namespace media
