#pragma once
#include <functional>
#include <memory>
#include <string>

namespace media {
class Sound;
class SoundChannel;
}  // namespace media

// One started play, listed by the sound manager until it ends or is stopped. A music or
// ambience play streams its own file, which opens on a later frame: until then the play
// has no channel and is `pending`.
class PlayingSoundItem : public std::enable_shared_from_this<PlayingSoundItem> {
public:
    using OnComplete = std::function<void(const std::shared_ptr<PlayingSoundItem>& item)>;

    // The channel is given once the record is held by a std::shared_ptr (see channel()).
    PlayingSoundItem(std::shared_ptr<media::Sound> sound, OnComplete onCompleteSound);
    ~PlayingSoundItem();
    PlayingSoundItem(const PlayingSoundItem&) = delete;
    PlayingSoundItem& operator=(const PlayingSoundItem&) = delete;

    const std::shared_ptr<media::Sound>& sound() const { return sound_; }
    const std::shared_ptr<media::SoundChannel>& channel() const { return channel_; }
    // Takes the play's new channel and follows its end; the old one is stopped.
    void channel(std::shared_ptr<media::SoundChannel> channel);
    bool pending() const { return !channel_; }
    bool playing() const;

    // Stops the channel (closing a stream) and drops the sound and the channel. Loaded
    // data of an effect stays registered and playable.
    void dispose();

    std::string type;
    double resumeTime = 0;
    bool loop = false;
    std::string url;
    // Set by a pause, cleared by the resume that restarts the play.
    bool paused = false;

private:
    void unfollow();

    std::shared_ptr<media::Sound> sound_;
    std::shared_ptr<media::SoundChannel> channel_;
    OnComplete onCompleteSound_;
    int completeListener_ = 0;
};
