// The generator itself: same bytes every run, the info frame's checksum and trim.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tools/assetgen/sound/LameTag.hpp"
#include "tools/assetgen/sound/Mp3Encoder.hpp"
#include "tools/assetgen/sound/SoundGenerator.hpp"
#include "tools/assetgen/sound/SoundRecipes.hpp"
#include "tests/support/Slurp.hpp"

namespace {

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    return testsupport::slurp<std::vector<std::uint8_t>>(std::string(QB_BUILD_DIR) + "/assets/" + path);
}

}  // namespace

// One loop and two effects of different voices; each is made twice and compared with the
// file the build wrote.
TEST(SoundGenerator, SameRecipeGivesTheSameBytes) {
    for (const char* path : {"sounds/fx/fly01.mp3", "sounds/interface/tab01.mp3", "sounds/fx/froggreak.mp3"}) {
        const auto& recipe = soundgen::SoundRecipes::find(path);
        const auto first = soundgen::SoundGenerator::generate(recipe);
        const auto second = soundgen::SoundGenerator::generate(recipe);
        EXPECT_FALSE(first.empty()) << path;
        EXPECT_EQ(first, second) << path;
        EXPECT_EQ(first, fileBytes(path)) << path;
    }
}

TEST(LameTag, ChecksumIsTheInfoFramesCrc16) {
    const std::string check = "123456789";
    EXPECT_EQ(soundgen::LameTag::checksum(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()), 0xBB3D);
}

// A loop's info frame trims the encoder's delay plus the wrapped tail at the start, and the
// padding plus the wrapped head at the end; the frame stays valid after the change.
TEST(LameTag, LoopTrimCoversTheWrappedEnds) {
    auto effect = soundgen::SoundGenerator::generate(soundgen::SoundRecipes::find("sounds/fx/froggreak.mp3"));
    auto loop = soundgen::SoundGenerator::generate(soundgen::SoundRecipes::find("sounds/fx/fly01.mp3"));
    const soundgen::LameTag effectTag(effect);
    const soundgen::LameTag loopTag(loop);  // throws if the checksum no longer matches
    EXPECT_LT(effectTag.delay(), 2000);
    EXPECT_EQ(loopTag.delay() - effectTag.delay(), soundgen::Mp3Encoder::kLead);
    EXPECT_GE(loopTag.padding(), soundgen::Mp3Encoder::kTrail);

    soundgen::LameTag edited(effect);
    edited.setTrim(4095, 1234);
    const soundgen::LameTag reread(effect);
    EXPECT_EQ(reread.delay(), 4095);
    EXPECT_EQ(reread.padding(), 1234);
    EXPECT_THROW(edited.setTrim(4096, 0), std::runtime_error);
}
