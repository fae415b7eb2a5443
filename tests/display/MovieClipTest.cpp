/*
 * Follows frame animation from the atlas to the clock: a name prefix selects the textures, the
 * clip turns them into frames, and time reaches it through a Juggler or by direct calls to
 * advanceTime. At 10 frames a second each frame lasts 0.1 s and the four-frame sequence 0.4 s,
 * which is what the time steps below are measured against. Frame numbers start at 0.
 */
#include <gtest/gtest.h>

#include "TestTextures.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/tween/Juggler.hpp"

using namespace display;

namespace {

// The entries stand out of name order, so a sequence that plays correctly must have been sorted.
// "av02Bfeeding" and "av02bflying" differ in case right after "av02", which is what the prefix
// checks tell apart.
const char* kAtlas = R"(<TextureAtlas imagePath="bugs.png">
  <SubTexture name="av02flying0003" x="30" y="0" width="10" height="10"/>
  <SubTexture name="av02flying0001" x="10" y="0" width="10" height="10"/>
  <SubTexture name="av02Bfeeding0000" x="40" y="0" width="10" height="10"/>
  <SubTexture name="av02bflying0000" x="50" y="0" width="12" height="10"/>
  <SubTexture name="av02flying0002" x="20" y="0" width="10" height="10"/>
  <SubTexture name="av02flying0000" x="0" y="0" width="10" height="10"/>
  <SubTexture name="av02_captured" x="60" y="0" width="20" height="20"/>
</TextureAtlas>)";

std::shared_ptr<MovieClip> flyingClip(TextureAtlas& atlas, double fps = 10) {
    return std::make_shared<MovieClip>(atlas.getTextures("av02flying"), fps);
}

}  // namespace

TEST(ClipFrames, ComeFromTheAtlasByCaseSensitivePrefixInNameOrder) {
    TextureAtlas atlas(pictureTexture(128, 32, "gmbgf10/chars/av02.atfsoli"), kAtlas);
    EXPECT_EQ(atlas.getNames("av02flying"),
              (std::vector<std::string>{"av02flying0000", "av02flying0001", "av02flying0002", "av02flying0003"}));
    EXPECT_EQ(atlas.getNames("av02b"), (std::vector<std::string>{"av02bflying0000"}));
    EXPECT_EQ(atlas.getNames("av02B"), (std::vector<std::string>{"av02Bfeeding0000"}));
    EXPECT_TRUE(atlas.getNames("AV02").empty());
    const auto clip = flyingClip(atlas);
    EXPECT_EQ(clip->numFrames(), 4);
    // A sub-texture's origin is the sheet's origin, "#" and its name in the atlas.
    EXPECT_EQ(clip->texture()->origin(), "gmbgf10/chars/av02.atfsoli#av02flying0000");
}

TEST(MovieClip, AdvancesOnTheJugglerAndLoopsWithCompleteAfterTheLastFrame) {
    TextureAtlas atlas(pictureTexture(128, 32), kAtlas);
    auto clip = flyingClip(atlas);
    tween::Juggler juggler;
    juggler.add(clip);
    int completes = 0;
    clip->addEventListener("complete", [&](Event&) { ++completes; });
    for (int i = 0; i < 3; ++i) juggler.advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(completes, 0);
    // The time is now 0.3 + 0.15 = 0.45 s, which is 0.05 s into the second round, hence frame 0
    // and one "complete".
    juggler.advanceTime(0.15);  // past the last frame's end
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(clip->texture()->origin(), "picture#av02flying0000");
}

TEST(MovieClip, OnceThroughStopsOnTheLastFrameAndStopGoesBackToTheFirst) {
    TextureAtlas atlas(pictureTexture(128, 32), kAtlas);
    auto clip = flyingClip(atlas);
    clip->setLoop(false);
    int completes = 0;
    clip->addEventListener("complete", [&](Event&) { ++completes; });
    clip->advanceTime(0.25);
    EXPECT_EQ(clip->currentFrame(), 2);
    // Without looping, the 1.25 s total is far past the 0.4 s end, yet the clip holds frame 3;
    // time added after that must not send "complete" again.
    clip->advanceTime(1.0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_TRUE(clip->isComplete());
    clip->advanceTime(1.0);
    EXPECT_EQ(completes, 1);
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_FALSE(clip->isPlaying());
    clip->advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->play();  // restart = stop + play
    // Only these 0.15 s count. Had the 0.1 s passed while stopped been added, the clip would stand
    // at 0.25 s, on frame 2.
    clip->advanceTime(0.15);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(MovieClip, CurrentFrameIsClampedAndShownAtOnceOffTheClock) {
    TextureAtlas atlas(pictureTexture(128, 32), kAtlas);
    auto turn = flyingClip(atlas);
    struct Case {
        int set;
        int shown;
    };
    for (const Case c : {Case{2, 2}, Case{15, 3}, Case{-1, 0}, Case{3, 3}}) {
        turn->setCurrentFrame(c.set);
        EXPECT_EQ(turn->currentFrame(), c.shown) << c.set;
        // This compares pointers, so the atlas has to hand out the same texture object on every
        // request.
        EXPECT_EQ(turn->texture(), atlas.getTextures("av02flying")[std::size_t(c.shown)]);
    }
    MovieClip empty({}, 20);  // a missing sequence: no frames, no crash
    empty.setCurrentFrame(5);
    empty.advanceTime(1);
    EXPECT_EQ(empty.currentFrame(), 0);
    EXPECT_EQ(empty.width(), 0);
}

TEST(MovieClip, PauseKeepsTheFrameAndDisposeLeavesTheJuggler) {
    TextureAtlas atlas(pictureTexture(128, 32), kAtlas);
    auto clip = flyingClip(atlas);
    tween::Juggler juggler;
    juggler.add(clip);
    // Were the clip held twice, the 0.15 s step would reach it twice and show frame 3 instead of
    // 1.
    juggler.add(clip);  // held once
    juggler.advanceTime(0.15);
    clip->pause();
    juggler.advanceTime(0.3);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->dispose();
    // The test still owns the clip here, so it is dispose() and not the end of its life that takes
    // it off the juggler.
    EXPECT_FALSE(juggler.contains(clip));
}
