/*
 * Builds a throwaway asset folder of generated tones and runs a loopback audio engine over it, so
 * that tests can step sound frame by frame. Loads finish when the queue runs, and playback
 * advances when the engine updates. The destructor removes the folder.
 */
#include "tests/audio/AudioRig.hpp"

#include <unistd.h>

#include <fstream>

#include "tests/audio/Mp3Fixture.hpp"

namespace audiotest {

AudioRig::AudioRig(int fps) {
    // The process id separates parallel test processes, and the counter separates rigs within one
    // process.
    static int made = 0;
    root = std::filesystem::temp_directory_path() /
           ("qb-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    writeSineMp3(root / "sounds/fx/tone1s.mp3", 44100);
    writeSineMp3(root / "sounds/fx/tone500ms.mp3", 22050, 1, 660.0);
    writeSineMp3(root / "sounds/music/tone2s.mp3", 88200, 2, 330.0);
    writeSineMp3(root / "sounds/ambiance/tone1s.mp3", 44100, 2, 550.0);
    std::ofstream(root / "sounds/fx/broken.mp3") << "this file holds no sound at all, only words\n";
    // The log callback captures this, so the rig must stay at its address while the engine lives.
    engine = std::make_shared<media::AudioEngine>(media::AudioEngine::Output::Loopback, fps, root, queue,
                                                  [this](const std::string& line) { log.push_back(line); });
}

AudioRig::~AudioRig() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

void AudioRig::frame() {
    queue.runPending();
    engine->update();
    for (auto s : engine->renderedFrame()) rendered += std::uint64_t(s < 0 ? -int(s) : int(s));
}

std::shared_ptr<media::Sound> AudioRig::loaded(const std::string& path, media::Sound::Mode mode) {
    auto sound = std::make_shared<media::Sound>(engine, mode);
    sound->load(path);
    // Only the queue runs here, so the load finishes without moving any playing channel forward.
    queue.runPending();
    return sound;
}

int framesUntilComplete(AudioRig& rig, media::SoundChannel& channel, int limit) {
    bool done = false;
    int id = channel.addSoundCompleteListener([&] { done = true; });
    int n = 0;
    while (!done && n < limit) {
        rig.frame();
        ++n;
    }
    // The listener refers to the local done flag, so it must go before this function returns.
    channel.removeSoundCompleteListener(id);
    return done ? n : -1;
}

}  // namespace audiotest
