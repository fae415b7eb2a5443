#include <gtest/gtest.h>

#include <cstdlib>

#include "BuildSettings.hpp"

#include "tests/audio/AudioRig.hpp"
#include "tests/display/AllocationCount.hpp"

using audiotest::AudioRig;
using audiotest::framesUntilComplete;
using media::Sound;

namespace {

constexpr auto Decoded = Sound::Mode::Decoded;
constexpr auto Streamed = Sound::Mode::Streamed;

TEST(SoundLoad, CompletesOnALaterFrameWithItsLength) {
    for (auto mode : {Decoded, Streamed}) {
        AudioRig rig;
        auto sound = std::make_shared<Sound>(rig.engine, mode);
        int completes = 0;
        sound->addCompleteListener([&] { ++completes; });
        sound->load("sounds/fx/tone1s.mp3");
        EXPECT_EQ(completes, 0);
        EXPECT_FALSE(sound->loaded());
        EXPECT_EQ(sound->play(), nullptr) << "not playable before its load completes";
        rig.frame();
        EXPECT_EQ(completes, 1);
        EXPECT_TRUE(sound->loaded());
        EXPECT_DOUBLE_EQ(sound->length(), 1000.0);
    }
}

TEST(SoundLoad, FailureNamesTheFile) {
    const char* paths[] = {"sounds/fx/missing.mp3", "sounds/fx/broken.mp3", "../outside.mp3",
                           "sounds/../../outside.mp3", "/etc/passwd"};
    for (auto mode : {Decoded, Streamed}) {
        for (const char* path : paths) {
            AudioRig rig;
            auto sound = std::make_shared<Sound>(rig.engine, mode);
            std::string error;
            bool completed = false;
            sound->addIoErrorListener([&](const std::string& text) { error = text; });
            sound->addCompleteListener([&] { completed = true; });
            sound->load(path);
            EXPECT_TRUE(error.empty());
            rig.frame();
            EXPECT_NE(error.find(path), std::string::npos) << path << ": " << error;
            EXPECT_FALSE(completed) << path;
            EXPECT_FALSE(sound->loaded()) << path;
            EXPECT_EQ(sound->play(), nullptr) << path;
        }
    }
}

TEST(SoundLoad, DroppedBeforeItsFrameRaisesNothing) {
    AudioRig rig;
    auto sound = std::make_shared<Sound>(rig.engine, Decoded);
    sound->load("sounds/fx/tone1s.mp3");
    sound.reset();
    rig.frame();  // must not touch the dropped sound
    EXPECT_EQ(rig.queue.pending(), 0u);
}

// A 1 s sound ends after exactly one second of frames, whatever its kind.
TEST(SoundChannel, OneSecondEndsAfterSixtyFrames) {
    for (auto mode : {Decoded, Streamed}) {
        AudioRig rig;
        auto sound = rig.loaded("sounds/fx/tone1s.mp3", mode);
        auto channel = sound->play();
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(framesUntilComplete(rig, *channel), 60);
        EXPECT_FALSE(channel->playing());
        EXPECT_DOUBLE_EQ(channel->position(), 1000.0);
        EXPECT_EQ(rig.engine->playingChannels(), 0u);
    }
}

// Loop counts are numbers of passes; every pass restarts at the start offset. The 0.5 s
// tone is 30 frames long; an offset past its end ends on the first frame.
TEST(SoundChannel, LoopCountsAndStartOffset) {
    struct Case {
        double startMs;
        int loops;
        int frames;
    } cases[] = {{0, 0, 30}, {0, 1, 30}, {0, 2, 60}, {0, 3, 90}, {250, 0, 15}, {250, 3, 45}, {-10, 1, 30}, {600, 2, 1}};
    for (auto mode : {Decoded, Streamed}) {
        for (auto c : cases) {
            AudioRig rig;
            auto sound = rig.loaded("sounds/fx/tone500ms.mp3", mode);
            auto channel = sound->play(c.startMs, c.loops);
            ASSERT_NE(channel, nullptr);
            EXPECT_EQ(framesUntilComplete(rig, *channel), c.frames)
                << "offset " << c.startMs << " loops " << c.loops << (mode == Decoded ? " decoded" : " streamed");
        }
    }
}

TEST(SoundChannel, PositionIsWithinTheCurrentPassFromTheOffset) {
    for (auto mode : {Decoded, Streamed}) {
        AudioRig rig;
        auto sound = rig.loaded("sounds/fx/tone500ms.mp3", mode);
        auto channel = sound->play(250, 3);
        EXPECT_DOUBLE_EQ(channel->position(), 250.0);
        rig.frames(6);  // 100 ms into the first pass
        EXPECT_NEAR(channel->position(), 350.0, 1e-6);
        rig.frames(15);  // 100 ms into the second pass
        EXPECT_NEAR(channel->position(), 350.0, 1e-6);
    }
}

TEST(SoundChannel, StopKeepsThePositionAndNeverCompletes) {
    for (auto mode : {Decoded, Streamed}) {
        AudioRig rig;
        auto sound = rig.loaded("sounds/fx/tone1s.mp3", mode);
        auto channel = sound->play();
        int completes = 0;
        channel->addSoundCompleteListener([&] { ++completes; });
        rig.frames(30);
        channel->stop();
        EXPECT_FALSE(channel->playing());
        EXPECT_NEAR(channel->position(), 500.0, 1e-6);
        rig.frames(60);
        EXPECT_EQ(completes, 0);
        EXPECT_NEAR(channel->position(), 500.0, 1e-6);
        channel->stop();  // a second stop changes nothing
        EXPECT_NEAR(channel->position(), 500.0, 1e-6);
        EXPECT_EQ(rig.engine->playingChannels(), 0u);
    }
}

TEST(SoundChannel, CompleteIsRaisedOnceAndMayStartAnotherPlay) {
    AudioRig rig;
    auto sound = rig.loaded("sounds/fx/tone500ms.mp3", Decoded);
    auto first = sound->play();
    int completes = 0;
    std::shared_ptr<media::SoundChannel> second;
    first->addSoundCompleteListener([&] {
        ++completes;
        second = sound->play();
    });
    rig.frames(30);
    EXPECT_EQ(completes, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(framesUntilComplete(rig, *second), 30);
    EXPECT_EQ(completes, 1);
}

// Several streams play at once, each decoding its own file, beside a decoded effect.
TEST(SoundChannel, SeveralStreamsAtOnce) {
    AudioRig rig;
    auto music = rig.loaded("sounds/music/tone2s.mp3", Streamed);
    auto ambience = rig.loaded("sounds/ambiance/tone1s.mp3", Streamed);
    auto effect = rig.loaded("sounds/fx/tone500ms.mp3", Decoded);
    std::vector<std::pair<std::string, int>> ends;
    int frame = 0;
    auto watch = [&](const std::shared_ptr<media::SoundChannel>& ch, std::string name) {
        ASSERT_NE(ch, nullptr);
        ch->addSoundCompleteListener([&, name] { ends.emplace_back(name, frame); });
    };
    watch(music->play(), "music");
    watch(music->play(1000), "music from 1 s");
    watch(ambience->play(0, 2), "ambience twice");
    watch(effect->play(), "effect");
    EXPECT_EQ(rig.engine->playingChannels(), 4u);
    for (frame = 1; frame <= 130; ++frame) rig.frame();
    std::vector<std::pair<std::string, int>> expected = {
        {"effect", 30}, {"music from 1 s", 60}, {"music", 120}, {"ambience twice", 120}};
    EXPECT_EQ(ends, expected);
}

// Steady play, streamed and from memory, looped: a frame of sound allocates nothing.
TEST(SoundChannel, SteadyPlayAllocatesNothingPerFrame) {
    AudioRig rig;
    auto music = rig.loaded("sounds/music/tone2s.mp3", Streamed);
    auto effect = rig.loaded("sounds/fx/tone500ms.mp3", Decoded);
    auto musicPlay = music->play(0, 1000);
    auto effectPlay = effect->play(0, 1000);
    ASSERT_NE(musicPlay, nullptr);
    ASSERT_NE(effectPlay, nullptr);
    rig.frames(10);
    allocations = 0;
    countAllocations = true;
    rig.frames(600);  // ten seconds: many passes of both, every buffer recycled many times
    countAllocations = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_TRUE(musicPlay->playing());
    EXPECT_TRUE(effectPlay->playing());
}

// Dropping the sound never cuts a play: the channel holds the data.
TEST(SoundChannel, PlaysToTheEndAfterTheSoundIsDropped) {
    for (auto mode : {Decoded, Streamed}) {
        AudioRig rig;
        auto sound = rig.loaded("sounds/fx/tone1s.mp3", mode);
        auto channel = sound->play();
        rig.frames(10);
        sound.reset();
        auto before = rig.rendered;
        EXPECT_EQ(framesUntilComplete(rig, *channel), 50);
        EXPECT_GT(rig.rendered, before) << "still heard after the drop";
    }
}

// Volume changes fade in over one frame (no clicks); what is left is dither noise.
TEST(SoundChannel, ChannelAndGlobalVolume) {
    AudioRig rig;
    auto sound = rig.loaded("sounds/fx/tone1s.mp3", Decoded);
    auto channel = sound->play();
    auto heard = [&] {
        rig.frame();
        auto before = rig.rendered;
        rig.frames(3);
        return rig.rendered - before;
    };
    auto full = heard();
    auto silent = full / 1000;
    EXPECT_GT(full, 1000000u);
    channel->setVolume(0);
    EXPECT_EQ(channel->volume(), 0.0);
    EXPECT_LT(heard(), silent);
    channel->setVolume(1);
    EXPECT_GT(heard(), full / 2);
    rig.engine->setVolume(0);
    EXPECT_LT(heard(), silent);
    // A play started while the output is silenced stays silent too.
    auto later = sound->play();
    EXPECT_LT(heard(), silent);
    rig.engine->setVolume(1);
    EXPECT_GT(heard(), full / 2) << "heard again, the later play included";
}

// The output mixes a bounded number of plays; a play beyond it gets no channel, and the
// sources of ended or stopped plays serve the next ones.
TEST(AudioEngine, SourcesAreBoundedAndRecycled) {
    AudioRig rig;
    auto sound = rig.loaded("sounds/fx/tone500ms.mp3", Decoded);
    auto fill = [&] {
        std::vector<std::shared_ptr<media::SoundChannel>> plays;
        for (int i = 0; i < 1000; ++i)
            if (auto ch = sound->play()) plays.push_back(ch);
        return plays;
    };
    auto first = fill();
    ASSERT_GT(first.size(), 16u);
    ASSERT_LT(first.size(), 1000u);
    for (auto& ch : first) ch->stop();
    EXPECT_EQ(fill().size(), first.size()) << "stopped plays gave their sources back";
    rig.frames(31);
    EXPECT_EQ(rig.engine->playingChannels(), 0u);
    EXPECT_EQ(fill().size(), first.size()) << "ended plays gave their sources back";
}

// A headless run renders the same samples every time.
TEST(AudioEngine, RenderingIsDeterministic) {
    auto run = [] {
        AudioRig rig;
        auto music = rig.loaded("sounds/music/tone2s.mp3", Streamed);
        auto effect = rig.loaded("sounds/fx/tone500ms.mp3", Decoded);
        std::vector<std::shared_ptr<media::SoundChannel>> plays;
        plays.push_back(music->play());
        std::uint64_t weighted = 0;
        for (int f = 0; f < 100; ++f) {
            if (f % 17 == 0) plays.push_back(effect->play(f * 3.0, 2));
            if (f == 50) plays[1]->stop();
            rig.frame();
            for (std::size_t i = 0; i < rig.engine->renderedFrame().size(); ++i)
                weighted += std::uint64_t(rig.engine->renderedFrame()[i] + 32768) * (i % 7 + 1);
        }
        return std::pair{rig.rendered, weighted};
    };
    auto first = run();
    EXPECT_GT(first.first, 0u);
    EXPECT_EQ(first, run());
}

// Frames of 44100 / fps samples, the fraction carried: no drift, so a 1 s sound ends after
// one second of frames at every frame rate.
TEST(AudioEngine, FramesAddUpToTheRate) {
    for (int fps : {24, 50, 60, 90, 120}) {
        AudioRig rig(fps);
        std::size_t total = 0;
        for (int f = 0; f < fps; ++f) {
            rig.frame();
            total += rig.engine->renderedFrame().size() / 2;
        }
        EXPECT_EQ(total, 44100u) << fps << " fps";
        auto sound = rig.loaded("sounds/fx/tone1s.mp3", Decoded);
        auto channel = sound->play();
        EXPECT_EQ(framesUntilComplete(rig, *channel), fps) << fps << " fps";
    }
}

}  // namespace

namespace {

// With no output device the game goes on without sound: loads still complete, plays give
// no channel, and the log says so once. Run in a fresh process, before OpenAL has looked
// for its outputs.
TEST(AudioEngineDeathTest, WithoutADeviceTheGameRunsSilently) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::setenv("ALSOFT_DRIVERS", "no-such-output", 1);
            host::FrameQueue queue;
            std::vector<std::string> log;
            auto engine = std::make_shared<media::AudioEngine>(media::AudioEngine::Output::Device, 60,
                                                               std::filesystem::path(build::assetDir), queue,
                                                               [&](const std::string& line) { log.push_back(line); });
            auto sound = std::make_shared<Sound>(engine, Decoded);
            bool ok = engine->silent() && log.size() == 1 && sound->play() == nullptr;
            for (int f = 0; f < 3; ++f) engine->update();
            std::exit(ok && log.size() == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
