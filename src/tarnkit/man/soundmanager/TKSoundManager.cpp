/*
 * Registers sounds by url and turns each request to play one into a record in playingSounds_.
 * Effects and interface sounds wait in loading_ and reach their registry when the read completes;
 * music and ambience are registered at once and open a stream for each play. Both paths meet in
 * newRecord, which lists the play, and startChannel, which gives it a channel. A play that
 * finishes, fails or is stopped leaves the list through drop.
 */
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"

#include <algorithm>

#include "console.hpp"
#include "platform/media/audio/AudioEngine.hpp"
#include "platform/media/audio/Sound.hpp"
#include "platform/media/audio/SoundChannel.hpp"
#include "tarnkit/man/soundmanager/TKSound.hpp"
#include "tarnkit/utilities/Math2.hpp"
#include "utils/Trace.hpp"

namespace {
// A loop is a finite number of passes, so a looping 3-second clip runs for 3000 seconds, or 50
// minutes, before it ends.
constexpr int kLoopedPlays = 1000;

void failedLoading(const std::string& url) { Trace::line("[SoundAS] ERROR: Failed Loading Sound '" + url); }
}  // namespace

TKSoundManager::TKSoundManager(std::shared_ptr<media::AudioEngine> engine) : engine_(std::move(engine)) {}

TKSoundManager::~TKSoundManager() {
    // Records are shared through playingSounds(), so one may outlive the manager. Disposing it
    // clears the callback that captures this.
    for (auto& item : playingSounds_) item->dispose();
}

// A kind that matches none of the three tests lands in the ambience registry, so a new kind needs
// a line of its own here.
SoundCacheDataVO::Registry& TKSoundManager::registry(const std::string& kind) {
    if (kind == SOUND_FX) return soundCacheData_.fxSounds;
    if (kind == SOUND_INTERFACE) return soundCacheData_.soundInterface;
    if (kind == SOUND_MUSIC) return soundCacheData_.musicSounds;
    return soundCacheData_.ambianceSounds;
}

// Tests and warns in one call. Callers return on true, so the first registration of a url stays in
// force.
bool TKSoundManager::alreadyRegistered(const SoundCacheDataVO::Registry& registry, const std::string& url) const {
    if (!registry.contains(url)) return false;
    Trace::line("SoundManager Warning! " + url + " sound has been already registered");
    return true;
}

void TKSoundManager::addFxSound(const std::string& url) { addLoadedSound(url, SOUND_FX); }
void TKSoundManager::addInterfaceSound(const std::string& url) { addLoadedSound(url, SOUND_INTERFACE); }
void TKSoundManager::addMusicSound(const std::string& url) { addStreamedSound(url, SOUND_MUSIC); }
void TKSoundManager::addAmbianceSound(const std::string& url) { addStreamedSound(url, SOUND_AMBIENCE); }

void TKSoundManager::addLoadedSound(const std::string& url, const std::string& kind) {
    if (alreadyRegistered(registry(kind), url)) return;
    auto sound = std::make_shared<TKSound>(engine_, SoundItem(url, kind));
    // The sound holds its listeners, so a strong capture would make it keep itself alive. The
    // listeners lock a weak reference instead.
    std::weak_ptr<TKSound> weak = sound;
    sound->addCompleteListener([this, weak] {
        if (auto loaded = weak.lock()) onSoundLoaded(loaded);
    });
    sound->addIoErrorListener([this, weak](const std::string&) {
        if (auto failed = weak.lock()) onSoundFailed(failed);
    });
    // Keeps the sound alive once this method returns; onSoundLoaded or onSoundFailed takes it off
    // again.
    loading_.push_back(sound);
    sound->load(url);
}

void TKSoundManager::onSoundLoaded(const std::shared_ptr<TKSound>& sound) {
    // The listener's locked reference still holds the sound after this erase, so its soundItem can
    // be read below.
    std::erase(loading_, sound);
    const SoundItem& item = sound->soundItem;
    auto& target = registry(item.type);
    // Two registrations of one url were under way: the first to finish stays.
    if (alreadyRegistered(target, item.url)) return;
    // Builds a second SoundItem that points to the sound. Storing the pointer in the sound's own
    // soundItem would make it own itself.
    target.emplace(item.url, SoundItem(item.url, item.type, sound));
    Trace::line("Sound Loaded :" + item.url);
}

// Nothing was registered for this url, so adding it again starts a new read.
void TKSoundManager::onSoundFailed(const std::shared_ptr<TKSound>& sound) {
    std::erase(loading_, sound);
    failedLoading(sound->soundItem.url);
}

// The file is not opened here, so a bad path shows up only when a play tries to stream it.
void TKSoundManager::addStreamedSound(const std::string& url, const std::string& kind) {
    auto& target = registry(kind);
    if (alreadyRegistered(target, url)) return;
    target.emplace(url, SoundItem(url, kind));
}

void TKSoundManager::playFx(const std::string& url, int loopAmount, bool randomPosition) {
    auto found = soundCacheData_.fxSounds.find(url);
    if (found == soundCacheData_.fxSounds.end()) {
        console("There is no sound id:" + url, *this);
        return;
    }
    const auto& sound = found->second.sound;
    // A 4000 ms clip starts somewhere from 0 up to, but not including, 2000 ms.
    const double start = randomPosition ? Math2::randomNumberRange(0, sound->length() / 2) : 0.0;
    // The empty type marks an effect: stopAllSounds stops it and applyMusicVolume passes over it.
    startChannel(newRecord(sound, url, "", false), start, loopAmount);
}

void TKSoundManager::playInterface(const std::string& url) {
    auto found = soundCacheData_.soundInterface.find(url);
    if (found == soundCacheData_.soundInterface.end()) {
        console("There is no sound id:" + url, *this);
        return;
    }
    // The interface type is what makes stopAllSounds spare this play; pauseAllSounds still pauses
    // it.
    startChannel(newRecord(found->second.sound, url, SOUND_INTERFACE, false), 0, 0);
}

void TKSoundManager::playMusic(const std::string& url, bool loop) { playStreamed(url, SOUND_MUSIC, loop); }
void TKSoundManager::playAmbience(const std::string& url, bool loop) { playStreamed(url, SOUND_AMBIENCE, loop); }

void TKSoundManager::playStreamed(const std::string& url, const std::string& kind, bool loop) {
    // An unregistered url is ignored without a message, unlike in playFx and playInterface.
    if (!registry(kind).contains(url)) return;
    // Every play opens its own stream of the file; it opens on a later frame, and the
    // play starts then unless it has been paused or stopped meanwhile.
    auto stream = std::make_shared<media::Sound>(engine_, media::Sound::Mode::Streamed);
    // The record is listed before its stream opens, so a pause or stop in between can already find
    // it.
    auto item = newRecord(stream, url, kind, loop);
    // The record owns the stream and the stream its listeners, so a strong capture would close a
    // cycle.
    std::weak_ptr<PlayingSoundItem> weak = item;
    stream->addCompleteListener([this, weak] {
        if (auto opened = weak.lock()) onStreamOpened(opened);
    });
    stream->addIoErrorListener([this, weak, url](const std::string&) {
        // The url is captured by value, so the failure is reported even when the play has already
        // been dropped.
        failedLoading(url);
        if (auto failed = weak.lock()) drop(failed);
    });
    stream->load(url);
}

void TKSoundManager::onStreamOpened(const std::shared_ptr<PlayingSoundItem>& item) {
    // A play paused while opening gets no channel here; resumeAllSounds starts it later.
    if (item->paused) return;
    startChannel(item, 0, item->loop ? kLoopedPlays : 1);
}

std::shared_ptr<PlayingSoundItem> TKSoundManager::newRecord(std::shared_ptr<media::Sound> sound,
                                                            const std::string& url, const std::string& type,
                                                            bool loop) {
    auto item = std::make_shared<PlayingSoundItem>(
        std::move(sound), [this](const std::shared_ptr<PlayingSoundItem>& ended) { onCompleteSound(ended); });
    item->url = url;
    item->type = type;
    item->loop = loop;
    // Appending keeps the list in order of request, which stopSound relies on to find the earliest
    // play.
    playingSounds_.push_back(item);
    return item;
}

// Serves first starts and resumes alike. It may shorten playingSounds_ through drop, so a caller
// must not be iterating over that list.
void TKSoundManager::startChannel(const std::shared_ptr<PlayingSoundItem>& item, double startMs, int loops) {
    auto channel = item->sound()->play(startMs, loops);
    if (!channel) {
        drop(item);
        return;
    }
    item->channel(std::move(channel));
    // Must follow the channel's assignment, since the volume is set on the record's channel. This
    // is how music started while muted begins silent.
    applyMusicVolume(*item);
}

// A play without a channel is skipped and gets its volume from startChannel.
void TKSoundManager::applyMusicVolume(const PlayingSoundItem& item) const {
    if (item.type == SOUND_MUSIC && item.channel()) item.channel()->setVolume(musicMute_ ? 0.0 : 1.0);
}

void TKSoundManager::onCompleteSound(const std::shared_ptr<PlayingSoundItem>& item) { drop(item); }

void TKSoundManager::drop(const std::shared_ptr<PlayingSoundItem>& item) {
    auto keep = item;  // the caller's reference may be the listed one
    // Erasing a record that is no longer listed changes nothing, and dispose still runs.
    std::erase(playingSounds_, keep);
    keep->dispose();
}

// Matches by url alone, whatever the kind, and also finds paused plays and those still opening. An
// unknown url does nothing.
void TKSoundManager::stopSound(std::string_view url) {
    auto found = std::find_if(playingSounds_.begin(), playingSounds_.end(),
                              [&](const auto& item) { return item->url == url; });
    if (found != playingSounds_.end()) drop(*found);
}

void TKSoundManager::removeSound(const std::string& url) {
    bool removed = false;
    // The interface registry is not searched. A url held by two of these registries stops up to
    // two plays, one per registry.
    for (auto* target : {&soundCacheData_.ambianceSounds, &soundCacheData_.musicSounds, &soundCacheData_.fxSounds}) {
        if (!target->contains(url)) continue;
        stopSound(url);
        // Plays still going keep the sound data they were started with.
        target->erase(url);
        removed = true;
    }
    if (removed) Trace::line(url + " sound has been removed");
}

void TKSoundManager::stopAllSounds() {
    // Iterates over a copy because drop erases from playingSounds_, which would invalidate the
    // loop's iterators.
    const auto listed = playingSounds_;
    for (const auto& item : listed) {
        if (item->type != SOUND_INTERFACE) drop(item);
    }
}

// Interface sounds stay registered, and reads still in loading_ go on. endCall runs last, so it
// can register new sounds into the emptied registries.
void TKSoundManager::removeAndStopAllSounds(const std::function<void()>& endCall) {
    stopAllSounds();
    soundCacheData_.ambianceSounds.clear();
    soundCacheData_.fxSounds.clear();
    soundCacheData_.musicSounds.clear();
    if (endCall) endCall();
}

void TKSoundManager::pauseAllSounds() {
    for (const auto& item : playingSounds_) {
        if (item->paused) continue;
        if (item->playing()) {
            // The position is taken while the channel still plays. The stopped channel stays on
            // the record, so pending() remains false and tells it apart from a stream not yet
            // opened.
            item->resumeTime = item->channel()->position();
            item->channel()->stop();
            item->paused = true;
        } else if (item->pending()) {
            item->paused = true;  // its stream has not opened yet: it starts from 0 on resume
        }
    }
}

void TKSoundManager::resumeAllSounds() {
    // A copy again, since startChannel drops a play that gets no channel.
    const auto listed = playingSounds_;
    for (const auto& item : listed) {
        if (!item->paused) continue;
        // Cleared before the check below, because onStreamOpened starts only plays that are not
        // paused.
        item->paused = false;
        // A stream still opening starts by itself when it opens.
        if (item->pending() && !item->sound()->loaded()) continue;
        if (item->loop) {
            startChannel(item, 0, kLoopedPlays);
        } else {
            // A play paused at 1500 ms goes on from 1500. A stream that opened during the pause
            // has resumeTime 0 and starts from the beginning.
            startChannel(item, item->resumeTime, 1);
        }
    }
}

void TKSoundManager::musicMute(bool value) {
    musicMute_ = value;
    for (const auto& item : playingSounds_) applyMusicVolume(*item);
}

void TKSoundManager::soundMute(bool value) {
    // Sets the engine's volume, while musicMute sets that of single channels, so neither switch
    // overwrites the other's setting.
    engine_->setVolume(value ? 0.0 : 1.0);
    soundMute_ = value;
}
