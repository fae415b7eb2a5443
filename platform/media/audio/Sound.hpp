#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/host/ListenerList.hpp"

namespace media {

class AudioEngine;
class SoundChannel;
struct SoundData;

// An MP3 file under the asset root, loaded on a later frame. Decoded sounds (effects,
// interface sounds) are read once into memory, on a worker thread, and shared by all their
// plays; streamed sounds (music, ambience) are only checked when loaded, and every play
// decodes the file anew. Always held by std::shared_ptr (the load completes through a weak reference).
class Sound : public std::enable_shared_from_this<Sound> {
public:
    enum class Mode { Decoded, Streamed };

    Sound(std::shared_ptr<AudioEngine> engine, Mode mode);
    virtual ~Sound() = default;

    // Starts loading `path`, relative to the asset root. Complete or ioError is raised on a
    // later frame, never inside this call; the error text names the file.
    void load(const std::string& path);

    bool loaded() const { return state_ == State::Loaded; }
    const std::string& path() const { return path_; }
    Mode mode() const { return mode_; }
    // Length in milliseconds (0 until loaded).
    double length() const;

    // Plays from `startMs` for `loops` passes (0 and 1 both play once; each repetition
    // starts again at the offset). Null when the sound is not loaded or the output gives
    // no channel.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0);

    int addCompleteListener(std::function<void()> fn) { return complete_.add(std::move(fn)); }
    void removeCompleteListener(int id) { complete_.remove(id); }
    int addIoErrorListener(std::function<void(const std::string&)> fn) { return ioError_.add(std::move(fn)); }
    void removeIoErrorListener(int id) { ioError_.remove(id); }

private:
    enum class State { Empty, Loading, Loaded, Failed };
    struct Opened;  // what a worker found in the file
    void finishLoad(const Opened& opened);
    void fail(const std::string& reason);

    std::shared_ptr<AudioEngine> engine_;
    Mode mode_;
    State state_ = State::Empty;
    std::string path_;
    std::filesystem::path file_;
    std::shared_ptr<const SoundData> data_;
    int rate_ = 0;
    std::size_t lengthFrames_ = 0;
    host::ListenerList<> complete_;
    host::ListenerList<const std::string&> ioError_;
};

}  // namespace media
