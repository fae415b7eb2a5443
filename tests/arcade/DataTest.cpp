// The arcade's record, its asset group's background draw and its sounds.
#include <gtest/gtest.h>

#include <map>

#include "assets/AssetsENUM.hpp"
#include "game/arcade/level/ArcadeLevelAssetsGroup.hpp"
#include "game/arcade/level/ArcadeLevelData.hpp"
#include "game/arcade/level/ArcadeLevelSoundGroup.hpp"
#include "game/arcade/core/display/ArcadeGameScreenGameLayer.hpp"

TEST(ArcadeData, TheRecordHoldsTheFrogTheLinesAndElevenBonuses) {
    const ArcadeLevelData data;
    EXPECT_EQ(data.frogLocation, display::Point(570, 700));
    EXPECT_EQ(data.headPosition, display::Point(570, 525));
    ASSERT_EQ(data.flyBornPlaces.size(), 2u);
    // Flattens a line to its four coordinates, so one comparison checks them all and a failure
    // prints the numbers.
    const auto line = [](const Line& l) { return std::vector<double>{l.beginX, l.beginY, l.endX, l.endY}; };
    EXPECT_EQ(line(data.flyBornPlaces[0]), (std::vector<double>{-200, 50, -100, 515}));
    EXPECT_EQ(line(data.flyBornPlaces[1]), (std::vector<double>{1286, 50, 1236, 475}));
    ASSERT_EQ(data.bonuses.size(), 11u);
    // Counting by id leaves the order of the bonuses free. The odds below add up to the 11 entries
    // checked above: 3 + 2 + 2 + 1 + 3.
    std::map<std::string, int> odds;
    for (const auto& id : data.bonuses) ++odds[id];
    EXPECT_EQ(odds, (std::map<std::string, int>{
                        {"potionbee", 3}, {"potionfly", 2}, {"superspeed", 2}, {"supertangue", 1}, {"onelife", 3}}));
    EXPECT_TRUE(data.placePoints.empty());
}

TEST(ArcadeData, TheBackgroundIsOneOfTheFirstThreeAboutEquallyOften) {
    std::map<std::string, int> drawn;
    // Each draw uses a newly built group, so the 3000 draws don't share one group's choice.
    for (int i = 0; i < 3000; ++i) ++drawn[ArcadeLevelAssetsGroup().backgroundName()];
    // Checked before the lookups below, because operator[] would add a missing name with a count
    // of 0. Three names in all also rules out any other background.
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& background : {AssetsENUM::L1BG, AssetsENUM::L2BG, AssetsENUM::L3BG}) {
        // An even draw gives 3000 / 3 = 1000 each with a standard deviation of about 26, so a
        // margin of 150 practically never fails by chance.
        EXPECT_NEAR(drawn[background], 1000, 150) << background;
    }
    const ArcadeLevelAssetsGroup group;
    EXPECT_EQ(group.name, "aradelevel");
    EXPECT_EQ(group.type, "gamescreen");
    ASSERT_EQ(group.textures.size(), 1u);
    EXPECT_EQ(group.textureAtlases.size(), 7u);
}

TEST(ArcadeData, TheSoundsAndTheAmbienceOfEachBackground) {
    ArcadeLevelSoundGroup sounds;
    ASSERT_EQ(sounds.sounds.size(), 26u);
    for (const auto& item : sounds.sounds) EXPECT_EQ(item.type, "soundfx");
    EXPECT_EQ(sounds.sounds[25].url, "sounds/interface/arcadehit.mp3");
    // An empty path stands for a background without ambience, which here covers L4BG and an empty
    // name.
    const std::map<std::string, std::string> ambiences = {
        {AssetsENUM::L1BG, "sounds/ambiance/ambiance_classic_level_1.mp3"},
        {AssetsENUM::L2BG, "sounds/ambiance/ambiance_classic_level_2.mp3"},
        {AssetsENUM::L3BG, "sounds/ambiance/ambiance_classic_level_3.mp3"},
        {AssetsENUM::L5BG, "sounds/ambiance/ambiance_classic_level_5.mp3"},
        {AssetsENUM::L6BG, "sounds/ambiance/ambiance_classic_level_6.mp3"},
        {AssetsENUM::L4BG, ""},
        {"", ""}};
    for (const auto& [background, ambience] : ambiences) {
        EXPECT_EQ(ArcadeGameScreenGameLayer::getAmbianceSound(background), ambience) << background;
        // A new group for each background keeps the count starting at 26; a shared one could carry
        // over the entry of the background before.
        ArcadeLevelSoundGroup group;
        group.selectAmbianceSound(background);
        EXPECT_EQ(group.sounds.size(), ambience.empty() ? 26u : 27u) << background;
        if (!ambience.empty()) {
            // The ambience has to be the last entry, after the 26 effects, and carries its own
            // type instead of "soundfx".
            EXPECT_EQ(group.sounds.back(), GameSoundItemVO(ambience, "soundambience"));
        }
    }
}
