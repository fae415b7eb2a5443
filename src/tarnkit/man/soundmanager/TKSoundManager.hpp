#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tarnkit/man/soundmanager/SoundCacheDataVO.hpp"
#include "tarnkit/man/soundmanager/sounditem/PlayingSoundItem.hpp"

namespace media {
class AudioEngine;
}
class TKSound;

// Registers, plays, pauses, resumes, mutes and stops every sound of the game, each named
// by its file path under the asset folder. Effects and interface sounds are read into
// memory once, on a later frame, and shared by all their plays; music and ambience are
// only noted, and every play streams its file anew.
class TKSoundManager {
public:
    inline static const std::string SOUND_FX = "soundfx";
    inline static const std::string SOUND_MUSIC = "soundmusic";
    inline static const std::string SOUND_AMBIENCE = "soundambience";
    inline static const std::string SOUND_INTERFACE = "soundinterface";

    // The engine outlives the manager (the runner owns both for the whole run; a runner
    // that holds the engine by value passes a non-owning pointer).
    explicit TKSoundManager(std::shared_ptr<media::AudioEngine> engine);
    ~TKSoundManager();
    TKSoundManager(const TKSoundManager&) = delete;
    TKSoundManager& operator=(const TKSoundManager&) = delete;

    std::string_view className() const { return "TKSoundManager"; }

    void addFxSound(const std::string& url);
    void addInterfaceSound(const std::string& url);
    void addMusicSound(const std::string& url);
    void addAmbianceSound(const std::string& url);

    // loopAmount is the number of passes (0 and 1 play once); a random start is drawn in
    // [0, length / 2) milliseconds.
    void playFx(const std::string& url, int loopAmount = 0, bool randomPosition = false);
    void playInterface(const std::string& url);
    // loop true plays 1000 passes. Music is silent while music is muted.
    void playMusic(const std::string& url, bool loop = false);
    void playAmbience(const std::string& url, bool loop = false);

    // Stops the earliest started play of the url still listed.
    void stopSound(std::string_view url);
    // Stops the earliest play and unregisters the url as ambience, music and effect.
    void removeSound(const std::string& url);
    // Stops every play but interface sounds.
    void stopAllSounds();
    void removeAndStopAllSounds(const std::function<void()>& endCall = {});
    // Pauses the plays that are playing and marks them; a second pause changes nothing.
    void pauseAllSounds();
    // Restarts the marked plays: an effect for the rest of its current pass, a looping
    // music or ambience from its start for 1000 passes.
    void resumeAllSounds();

    bool musicMute() const { return musicMute_; }
    void musicMute(bool value);
    bool soundMute() const { return soundMute_; }
    void soundMute(bool value);

    const SoundCacheDataVO& soundCacheData() const { return soundCacheData_; }
    // Started plays that have neither ended nor been stopped, in start order.
    const std::vector<std::shared_ptr<PlayingSoundItem>>& playingSounds() const { return playingSounds_; }

private:
    SoundCacheDataVO::Registry& registry(const std::string& kind);
    bool alreadyRegistered(const SoundCacheDataVO::Registry& registry, const std::string& url) const;
    void addLoadedSound(const std::string& url, const std::string& kind);
    void addStreamedSound(const std::string& url, const std::string& kind);
    void onSoundLoaded(const std::shared_ptr<TKSound>& sound);
    void onSoundFailed(const std::shared_ptr<TKSound>& sound);
    void playStreamed(const std::string& url, const std::string& kind, bool loop);
    void onStreamOpened(const std::shared_ptr<PlayingSoundItem>& item);
    // Plays the record's sound from startMs and follows the new channel; a play the output
    // gives no channel is taken off the list.
    void startChannel(const std::shared_ptr<PlayingSoundItem>& item, double startMs, int loops);
    std::shared_ptr<PlayingSoundItem> newRecord(std::shared_ptr<media::Sound> sound, const std::string& url,
                                                const std::string& type, bool loop);
    void onCompleteSound(const std::shared_ptr<PlayingSoundItem>& item);
    void drop(const std::shared_ptr<PlayingSoundItem>& item);
    void applyMusicVolume(const PlayingSoundItem& item) const;

    std::shared_ptr<media::AudioEngine> engine_;
    SoundCacheDataVO soundCacheData_;
    bool musicMute_ = false;
    bool soundMute_ = false;
    std::vector<std::shared_ptr<PlayingSoundItem>> playingSounds_;
    std::vector<std::shared_ptr<TKSound>> loading_;  // effect and interface sounds being read
};
