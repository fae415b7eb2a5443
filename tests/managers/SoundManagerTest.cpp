#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/core/data/GameSoundsGroup.hpp"
#include "platform/media/audio/SoundChannel.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tarnkit/utilities/Math2.hpp"
#include "tarnkit/utilities/RandomGenerator.hpp"
#include "tests/audio/AudioRig.hpp"
#include "tests/audio/Mp3Fixture.hpp"
#include "tests/managers/LogCapture.hpp"

namespace {

const std::string FX = "sounds/fx/tone1s.mp3";            // 1 s
const std::string SHORT_FX = "sounds/fx/tone500ms.mp3";   // 0.5 s
const std::string MUSIC = "sounds/music/tone2s.mp3";      // 2 s
const std::string AMBIENCE = "sounds/ambiance/tone1s.mp3";  // 1 s
const std::string TAB = "sounds/interface/tab01.mp3";     // 0.5 s

// A sound manager on a headless output whose frames are the game's frames.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        audiotest::writeSineMp3(rig.root / TAB, 22050, 1, 880.0);
        manager = std::make_unique<TKSoundManager>(rig.engine);
    }
    ~SoundManagerTest() override { manager.reset(); }

    // Registers the loaded kinds and runs the frame their loads need.
    void registerAll() {
        manager->addFxSound(FX);
        manager->addFxSound(SHORT_FX);
        manager->addInterfaceSound(TAB);
        manager->addMusicSound(MUSIC);
        manager->addAmbianceSound(AMBIENCE);
        rig.frame();
    }
    const std::vector<std::shared_ptr<PlayingSoundItem>>& playing() const { return manager->playingSounds(); }
    std::shared_ptr<PlayingSoundItem> last() const { return playing().empty() ? nullptr : playing().back(); }
    bool listed(const std::shared_ptr<PlayingSoundItem>& item) const {
        return std::find(playing().begin(), playing().end(), item) != playing().end();
    }
    // Frames until the record leaves the list (-1 if it stays `limit` frames).
    int framesUntilGone(const std::shared_ptr<PlayingSoundItem>& item, int limit = 400) {
        for (int n = 1; n <= limit; ++n) {
            rig.frame();
            if (!listed(item)) return n;
        }
        return -1;
    }
    std::string noSound(const std::string& url) const { return "::[TKSoundManager]- There is no sound id:" + url; }

    managertest::LogCapture log;
    audiotest::AudioRig rig;
    std::unique_ptr<TKSoundManager> manager;
};

// Effects and interface sounds are playable only once their load has completed on a
// later frame; before that, and for a file that fails, a play is logged and silent.
TEST_F(SoundManagerTest, PlaysOnlyWhatHasLoaded) {
    manager->addFxSound(FX);
    manager->addInterfaceSound(TAB);
    manager->playFx(FX);
    manager->playInterface(TAB);
    EXPECT_TRUE(log.has(noSound(FX)));
    EXPECT_TRUE(log.has(noSound(TAB)));
    EXPECT_TRUE(playing().empty());
    EXPECT_EQ(rig.engine->playingChannels(), 0u);

    rig.frame();
    EXPECT_TRUE(log.has("Sound Loaded :" + FX));
    EXPECT_TRUE(log.has("Sound Loaded :" + TAB));
    manager->playFx(FX);
    manager->playInterface(TAB);
    ASSERT_EQ(playing().size(), 2u);
    EXPECT_EQ(playing()[0]->type, "");
    EXPECT_EQ(playing()[1]->type, "soundinterface");
    EXPECT_EQ(rig.engine->playingChannels(), 2u);

    // Missing and undecodable files: an error line naming the file, and never playable.
    for (const std::string url : {"sounds/fx/missing.mp3", "sounds/fx/broken.mp3"}) {
        manager->addFxSound(url);
        rig.frame();
        EXPECT_TRUE(log.has("[SoundAS] ERROR: Failed Loading Sound '" + url)) << url;
        manager->playFx(url);
        EXPECT_TRUE(log.has(noSound(url))) << url;
    }
    // Streamed kinds that were never registered play nothing and log nothing.
    log.fresh();
    manager->playMusic(MUSIC, true);
    manager->playAmbience(AMBIENCE, true);
    rig.frames(2);
    EXPECT_TRUE(log.fresh().empty());
    EXPECT_EQ(playing().size(), 2u);
}

// A second registration warns and keeps the first, also while the first is still loading.
TEST_F(SoundManagerTest, RegistersAUrlOnce) {
    const std::string warning = "SoundManager Warning! " + FX + " sound has been already registered";
    manager->addFxSound(FX);
    manager->addFxSound(FX);  // both loads under way
    rig.frame();
    EXPECT_EQ(log.count("Sound Loaded :" + FX), 1);
    EXPECT_EQ(log.count(warning), 1);
    auto first = manager->soundCacheData().fxSounds.at(FX).sound;
    manager->addFxSound(FX);
    rig.frame();
    EXPECT_EQ(log.count(warning), 2);
    EXPECT_EQ(manager->soundCacheData().fxSounds.at(FX).sound, first);

    manager->addMusicSound(MUSIC);
    manager->addMusicSound(MUSIC);
    EXPECT_EQ(log.count("SoundManager Warning! " + MUSIC + " sound has been already registered"), 1);
    EXPECT_EQ(manager->soundCacheData().musicSounds.size(), 1u);
}

// loopAmount counts passes: 0 and 1 play once, each more pass adds a second of a 1 s
// sound. A looping ambience goes on past its end.
TEST_F(SoundManagerTest, LoopCountsArePasses) {
    registerAll();
    struct Case {
        int loops;
        int frames;
    } cases[] = {{0, 60}, {1, 60}, {2, 120}, {3, 180}};
    for (auto c : cases) {
        manager->playFx(FX, c.loops);
        EXPECT_EQ(framesUntilGone(last()), c.frames) << "loops " << c.loops;
    }
    manager->playAmbience(AMBIENCE, false);
    EXPECT_EQ(framesUntilGone(last()), 60) << "its stream opens and starts in the next frame";
    manager->playAmbience(AMBIENCE, true);
    auto looping = last();
    EXPECT_TRUE(looping->loop);
    EXPECT_EQ(framesUntilGone(looping, 200), -1) << "1000 passes outlast a few seconds";
    EXPECT_TRUE(looping->playing());
}

// A random start is drawn through the game's seeded generator in [0, length / 2), and
// every pass restarts from it.
TEST_F(SoundManagerTest, RandomStartComesFromTheSeededGenerator) {
    registerAll();
    for (std::uint64_t seed : {1u, 2u, 99u}) {
        RandomGenerator::seed(seed);
        const double expected = Math2::randomNumberRange(0, 500);
        RandomGenerator::seed(seed);
        manager->playFx(FX, 3, true);
        auto item = last();
        const double start = item->channel()->position();
        EXPECT_NEAR(start, expected, 1000.0 / 44100) << "seed " << seed;
        EXPECT_LT(start, 500.0);
        rig.frames(3);
        EXPECT_NEAR(item->channel()->position(), start + 50.0, 1e-6);
        const int allFrames = int(std::ceil(3 * (1000.0 - start) * 60 / 1000));
        EXPECT_NEAR(framesUntilGone(item), allFrames - 3, 1) << "three passes from the offset";
    }
}

// stopSound stops the play of the url that started first; removeSound does the same and
// unregisters the url, while other plays of it go on with their own data.
TEST_F(SoundManagerTest, StopAndRemoveReachTheEarliestPlay) {
    registerAll();
    manager->playFx(FX);
    auto first = last();
    rig.frames(10);
    manager->playFx(FX);
    auto second = last();
    manager->playFx(FX);
    auto third = last();
    auto firstChannel = first->channel();
    manager->stopSound(FX);
    EXPECT_FALSE(listed(first));
    EXPECT_FALSE(firstChannel->playing());
    EXPECT_TRUE(second->playing());

    log.fresh();
    manager->removeSound(FX);
    EXPECT_EQ(log.fresh(), std::vector<std::string>{FX + " sound has been removed"});
    EXPECT_FALSE(listed(second));
    EXPECT_FALSE(manager->soundCacheData().fxSounds.contains(FX));
    ASSERT_TRUE(third->playing()) << "the last play keeps its data";
    EXPECT_EQ(framesUntilGone(third), 60);
    manager->playFx(FX);
    EXPECT_TRUE(log.has(noSound(FX)));

    // Interface sounds cannot be unregistered; stopping what is not playing does nothing.
    log.fresh();
    manager->removeSound(TAB);
    manager->stopSound("sounds/fx/never.mp3");
    EXPECT_TRUE(log.fresh().empty());
    manager->playInterface(TAB);
    EXPECT_TRUE(last()->playing());
}

// stopAllSounds spares interface plays; removeAndStopAllSounds also drops every
// registration but the interface sound's, then calls its end call.
TEST_F(SoundManagerTest, StopAllKeepsInterfaceSounds) {
    registerAll();
    manager->playFx(FX, 20);
    manager->playInterface(TAB);
    auto tap = last();
    manager->playAmbience(AMBIENCE, true);
    manager->playMusic(MUSIC, true);
    rig.frame();
    ASSERT_EQ(playing().size(), 4u);
    manager->stopAllSounds();
    ASSERT_EQ(playing().size(), 1u);
    EXPECT_EQ(playing()[0], tap);
    EXPECT_TRUE(tap->playing());
    EXPECT_EQ(rig.engine->playingChannels(), 1u);

    int ends = 0;
    manager->playFx(FX);
    manager->removeAndStopAllSounds([&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(playing().size(), 1u);
    EXPECT_TRUE(manager->soundCacheData().fxSounds.empty());
    EXPECT_TRUE(manager->soundCacheData().musicSounds.empty());
    EXPECT_TRUE(manager->soundCacheData().ambianceSounds.empty());
    manager->playFx(FX);
    EXPECT_TRUE(log.has(noSound(FX)));
    manager->playInterface(TAB);
    EXPECT_EQ(playing().size(), 2u);
}

// A pause keeps the position of what is playing and marks it; a resume restarts only the
// marked plays: an effect for the rest of its current pass, a looping ambience from 0.
TEST_F(SoundManagerTest, PauseAndResumeOnlyWhatWasPlaying) {
    registerAll();
    manager->playFx(FX, 20);
    auto buzz = last();
    manager->playAmbience(AMBIENCE, true);
    auto ambience = last();
    manager->playFx(SHORT_FX);
    auto finished = last();
    rig.frames(30);
    EXPECT_FALSE(listed(finished)) << "ended on its own";

    manager->pauseAllSounds();
    EXPECT_FALSE(buzz->playing());
    EXPECT_TRUE(buzz->paused);
    EXPECT_NEAR(buzz->resumeTime, 500.0, 1e-6);
    EXPECT_EQ(rig.engine->playingChannels(), 0u);
    rig.frames(10);
    manager->pauseAllSounds();  // a second pause keeps the kept position
    EXPECT_NEAR(buzz->resumeTime, 500.0, 1e-6);

    manager->playFx(SHORT_FX);  // started while paused: a resume leaves it alone
    auto fresh = last();
    auto freshChannel = fresh->channel();
    rig.frames(6);
    manager->resumeAllSounds();
    EXPECT_EQ(fresh->channel(), freshChannel);
    EXPECT_NEAR(fresh->channel()->position(), 100.0, 1e-6);
    EXPECT_NEAR(buzz->channel()->position(), 500.0, 1e-6);
    EXPECT_DOUBLE_EQ(ambience->channel()->position(), 0.0);
    EXPECT_EQ(rig.engine->playingChannels(), 3u) << "the finished effect does not come back";
    EXPECT_FALSE(buzz->paused);

    // The buzz had 20 passes but only the rest of its pass comes back; once it ends, the
    // next stopSound of its url reaches the next play.
    EXPECT_EQ(framesUntilGone(buzz), 30);
    manager->playFx(FX);
    auto next = last();
    manager->stopSound(FX);
    EXPECT_FALSE(listed(next));
    EXPECT_TRUE(ambience->playing());
    rig.frames(80);
    EXPECT_TRUE(ambience->playing()) << "the resumed ambience loops again";

    manager->resumeAllSounds();  // nothing is marked: nothing restarts
    EXPECT_GT(ambience->channel()->position(), 0.0);

    // A play stopped while paused is gone: the next resume does not bring it back.
    manager->playFx(FX);
    auto stopped = last();
    manager->pauseAllSounds();
    manager->stopSound(FX);
    manager->resumeAllSounds();
    EXPECT_FALSE(listed(stopped));
    EXPECT_EQ(stopped->channel(), nullptr);
    EXPECT_EQ(rig.engine->playingChannels(), 1u) << "only the ambience";
}

// A stream opens a frame after its play; stopped or paused before that, it does not start.
TEST_F(SoundManagerTest, StreamsOpenOnTheNextFrame) {
    registerAll();
    manager->playMusic(MUSIC, true);
    auto stopped = last();
    EXPECT_TRUE(stopped->pending());
    manager->stopSound(MUSIC);
    manager->playAmbience(AMBIENCE, true);
    auto paused = last();
    manager->pauseAllSounds();
    rig.frames(3);
    EXPECT_EQ(rig.engine->playingChannels(), 0u);
    EXPECT_FALSE(listed(stopped));
    ASSERT_TRUE(listed(paused));
    manager->resumeAllSounds();
    ASSERT_TRUE(paused->playing());
    EXPECT_DOUBLE_EQ(paused->channel()->position(), 0.0);

    manager->addMusicSound("sounds/music/missing.mp3");
    manager->playMusic("sounds/music/missing.mp3", true);
    auto missing = last();
    rig.frame();
    EXPECT_FALSE(listed(missing));
    EXPECT_TRUE(log.has("[SoundAS] ERROR: Failed Loading Sound 'sounds/music/missing.mp3"));
}

// Music is at volume 0 while music is muted, whenever it starts or resumes; ambience is
// not music. The sound mute silences the whole output, interface sounds included.
TEST_F(SoundManagerTest, MutesMusicAndAllSound) {
    registerAll();
    manager->musicMute(true);
    manager->playMusic(MUSIC, true);
    auto music = last();
    manager->playAmbience(AMBIENCE, true);
    auto ambience = last();
    rig.frame();
    ASSERT_TRUE(music->playing());
    EXPECT_EQ(music->channel()->volume(), 0.0);
    EXPECT_EQ(ambience->channel()->volume(), 1.0);
    manager->pauseAllSounds();
    manager->resumeAllSounds();
    EXPECT_EQ(music->channel()->volume(), 0.0);
    manager->musicMute(false);
    EXPECT_FALSE(manager->musicMute());
    EXPECT_EQ(music->channel()->volume(), 1.0);
    manager->musicMute(true);
    EXPECT_EQ(music->channel()->volume(), 0.0);
    EXPECT_EQ(ambience->channel()->volume(), 1.0);

    manager->stopAllSounds();
    // What three frames make heard, after a frame for the output's gain to settle.
    auto heard = [&] {
        rig.frame();
        auto before = rig.rendered;
        rig.frames(3);
        return rig.rendered - before;
    };
    manager->playInterface(TAB);
    const auto full = heard();
    EXPECT_GT(full, 100000u);
    manager->soundMute(true);
    EXPECT_TRUE(manager->soundMute());
    manager->playInterface(TAB);
    EXPECT_LT(heard(), full / 1000) << "nothing is heard while all sound is muted";
    manager->soundMute(false);
    EXPECT_GT(heard(), full / 2) << "the tap started while muted is heard again";
}

// A sound group reaches the manager by kind: a path listed twice is registered once, an
// item of another kind is skipped, and removal passes every item, harmlessly.
TEST_F(SoundManagerTest, GroupsRegisterByKind) {
    GameSoundsGroup chapter;
    chapter.sounds = {GameSoundItemVO(FX, "soundfx"),           GameSoundItemVO(AMBIENCE, "soundambience"),
                      GameSoundItemVO(FX, "soundfx"),           GameSoundItemVO(MUSIC, "soundmusic"),
                      GameSoundItemVO(SHORT_FX, ""),            GameSoundItemVO(TAB, "soundinterface")};
    chapter.registerWith(*manager);
    rig.frame();
    const auto& cache = manager->soundCacheData();
    EXPECT_EQ(cache.fxSounds.size(), 1u);
    EXPECT_EQ(cache.ambianceSounds.size(), 1u);
    EXPECT_EQ(cache.musicSounds.size(), 1u);
    EXPECT_TRUE(cache.soundInterface.empty());
    EXPECT_EQ(log.count("SoundManager Warning! " + FX + " sound has been already registered"), 1);
    manager->playFx(SHORT_FX);
    EXPECT_TRUE(log.has(noSound(SHORT_FX)));

    manager->playAmbience(AMBIENCE, true);
    chapter.removeFrom(*manager);
    EXPECT_TRUE(cache.fxSounds.empty());
    EXPECT_TRUE(cache.ambianceSounds.empty());
    EXPECT_TRUE(cache.musicSounds.empty());
    EXPECT_TRUE(playing().empty());
    rig.frames(2);
    EXPECT_EQ(rig.engine->playingChannels(), 0u);
}

}  // namespace
