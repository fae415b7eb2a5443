/*
 * Plays sounds through OpenAL, on the default device or on a loopback device that renders into
 * memory. The constructor opens the output; if that fails there is no context, start returns null
 * and update does nothing, so the game runs on in silence. start joins a pool source and a reader
 * in a SoundChannel and lists it in active_. Each update then refills the listed channels, renders
 * if on loopback, and retires those that have ended.
 */
#include "platform/media/audio/AudioEngine.hpp"

#include <AL/al.h>

#include <algorithm>
#include <iostream>

#include "platform/media/audio/PcmReader.hpp"
#include "platform/media/audio/SoundChannel.hpp"

namespace media {

AudioEngine::AudioEngine(Output output, int fps, std::filesystem::path assetRoot, host::FrameQueue& frames, Log log)
    : output_(output), fps_(std::max(fps, 1)), root_(std::move(assetRoot)), frames_(frames), log_(std::move(log)) {
    if (output_ == Output::Loopback) openLoopback();
    else openDevice();
    if (context_) {
        // OpenAL calls such as alListenerf act on the current context, so it is set before them.
        alcMakeContextCurrent(context_);
        pool_ = std::make_unique<SourcePool>();
        alListenerf(AL_GAIN, float(volume_));
    }
}

AudioEngine::~AudioEngine() {
    for (auto& ch : active_) {
        ch->release(SoundChannel::State::Stopped);
        // Callers may still hold channels that start returned, so each one is cut off from the
        // engine before it goes away.
        ch->engine_ = nullptr;
    }
    active_.clear();
    if (context_) {
        // Taken down in the reverse order of opening: the pool while its context still exists,
        // then the context, then the device.
        pool_.reset();
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

void AudioEngine::log(const std::string& line) const {
    if (log_) log_(line);
    else std::cerr << line << '\n';
}

void AudioEngine::openDevice() {
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
        log("Audio: no output device, the game runs without sound");
        return;
    }
    const ALCint attrs[] = {ALC_FREQUENCY, kRate, 0};
    context_ = alcCreateContext(device_, attrs);
    if (!context_) log("Audio: the output device cannot be used, the game runs without sound");
}

void AudioEngine::openLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        log("Audio: no loopback output, the game runs without sound");
        return;
    }
    // Extension functions are looked up by name at run time, and either lookup can give null.
    auto openLoop = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    device_ = openLoop ? openLoop(nullptr) : nullptr;
    if (!device_ || !render) {
        log("Audio: no loopback output, the game runs without sound");
        return;
    }
    render_ = render;
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                            ALC_FREQUENCY, kRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    context_ = alcCreateContext(device_, attrs);
    if (!context_) log("Audio: the loopback output cannot be used, the game runs without sound");
}

std::size_t AudioEngine::framesThisUpdate() {
    // The remainder is carried over so that rounding never adds up. If kRate were 44100 and fps_
    // 64, an update would give 689 frames and carry 4; on the 16th the carry makes it 690.
    sampleCarry_ += kRate;
    std::size_t n = std::size_t(sampleCarry_ / std::uint64_t(fps_));
    sampleCarry_ %= std::uint64_t(fps_);
    return n;
}

void AudioEngine::update() {
    if (!context_) return;
    // Refilled before rendering, so the samples this update needs are already queued.
    for (auto& ch : active_) ch->refill();
    if (render_) {
        std::size_t n = framesThisUpdate();
        // Two values for each frame, as the loopback format is stereo.
        rendered_.resize(n * 2);
        render_(device_, rendered_.data(), ALCsizei(n));
    }
    // Collected first because forget erases from active_, which would upset a loop over it. These
    // pointers also keep the channels alive until raiseComplete.
    std::vector<std::shared_ptr<SoundChannel>> ended;
    for (auto& ch : active_)
        if (ch->poll()) ended.push_back(ch);
    for (auto& ch : ended) {
        ch->release(SoundChannel::State::Ended);
        forget(ch.get());
    }
    // Raised last, from a list of their own: a listener may start or stop other plays.
    for (auto& ch : ended) ch->raiseComplete();
}

void AudioEngine::setVolume(double volume) {
    // A negative volume becomes silence. The value is kept even without a context.
    volume_ = std::max(volume, 0.0);
    if (context_) alListenerf(AL_GAIN, float(volume_));
}

std::shared_ptr<SoundChannel> AudioEngine::start(std::unique_ptr<PcmReader> reader, std::size_t startFrame, int plays) {
    if (!context_ || !reader) return nullptr;
    auto source = pool_->takeSource();
    if (!source) return nullptr;
    std::shared_ptr<SoundChannel> ch(new SoundChannel(*this, *source, std::move(reader), startFrame, plays));
    ch->begin();
    active_.push_back(ch);
    return ch;
}

void AudioEngine::forget(SoundChannel* channel) {
    // A channel that is not listed is ignored, so forgetting one twice does no harm.
    auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& c) { return c.get() == channel; });
    if (it != active_.end()) active_.erase(it);
}

}  // namespace media
