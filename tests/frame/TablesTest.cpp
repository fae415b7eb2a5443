/*
 * Tests three sets of game tables: the chapter factories, the sound paths and the sound groups.
 * GameGenerators keeps one static row per chapter, holding a factory for each part and one each
 * for the asset and sound groups; lookups hand out or run what was registered. The fixture fills
 * the rows with recording factories and clears them around each test. The last test replaces the
 * sound manager with a recorder to see which method each kind of sound reaches.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "application/GameChapters.hpp"
#include "game/SoundList.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"
#include "game/core/data/GameSoundsGroup.hpp"
#include "runtime/gen/playgame/GameGenerators.hpp"

namespace {

// The tables only hand out what the chapters make; the factories here record what was
// asked of them instead of making play layers and asset groups.
class ChapterTables : public ::testing::Test {
protected:
    std::vector<std::string> made;

    void SetUp() override { GameGenerators::clear(); }
    // The registered factories hold this fixture's address in static rows, so they must go before
    // the fixture does.
    void TearDown() override { GameGenerators::clear(); }

    void registerAll() {
        for (int level = 0; level < 6; ++level) {
            std::vector<GameGenerators::PartFactory> parts;
            for (int part = 0; part < GameGenerators::partCount(level); ++part) {
                // level and part are captured by value, since the factory runs after the loops
                // have moved on. Level 1 with part 8 records partB9: the letter counts from A and
                // the number from 1.
                parts.push_back([this, level, part] {
                    made.push_back(std::string("part") + char('A' + level) + std::to_string(part + 1));
                    // An empty pointer is enough, because the tests look only at the record.
                    return std::shared_ptr<CGameScreenLevelLayer>();
                });
            }
            GameGenerators::registerChapter(
                level, std::move(parts),
                [this, level] {
                    made.push_back(std::string("level") + char('a' + level));
                    return std::shared_ptr<TKAssetsGroup>();
                },
                [] { return std::make_shared<GameSoundsGroup>(); });
        }
    }
};

}  // namespace

TEST_F(ChapterTables, IndicesGiveTheirParts) {
    registerAll();
    struct Case { int level, part; const char* name; } cases[] = {
        {0, 0, "partA1"}, {5, 9, "partF10"}, {1, 8, "partB9"}, {3, 9, "partD10"}, {2, 4, "partC5"},
    };
    for (const auto& c : cases) {
        // Returns the factory and not the part; nothing is recorded until it is called.
        auto make = GameGenerators::getLevelPartDefination(c.level, c.part);
        ASSERT_TRUE(make) << c.name;
        made.clear();
        make();
        EXPECT_EQ(made, std::vector<std::string>{c.name});
    }
    // Each pair is just outside the table. Chapter 0 has 7 parts, so its last index is 6, and
    // chapter 1 has 9, so its last is 8. Such indices give an empty function instead of an
    // exception.
    for (auto [level, part] : {std::pair{0, 7}, {6, 0}, {-1, 0}, {1, 9}, {5, -1}}) {
        EXPECT_FALSE(GameGenerators::getLevelPartDefination(level, part)) << level << "," << part;
    }
    EXPECT_EQ(GameGenerators::getLevelAssetsGroup(6), nullptr);
    EXPECT_EQ(GameGenerators::getLevelSoundsGroup(-1), nullptr);
}

TEST_F(ChapterTables, EveryCallMakesANewGroup) {
    registerAll();
    // The results are dropped on purpose: the record alone shows that the factory ran twice and
    // nothing was cached.
    GameGenerators::getLevelAssetsGroup(2);
    GameGenerators::getLevelAssetsGroup(2);
    EXPECT_EQ(made, (std::vector<std::string>{"levelc", "levelc"}));
    // Both groups live until the end of the statement, so the second can't be given the address of
    // the first.
    EXPECT_NE(GameGenerators::getLevelSoundsGroup(0), GameGenerators::getLevelSoundsGroup(0));
}

TEST_F(ChapterTables, ChapterNotYetLinkedGivesNone) {
    // The index is valid but its row is empty after SetUp, and the answer is the same as for an
    // index out of range.
    EXPECT_FALSE(GameGenerators::getLevelPartDefination(0, 0));
    EXPECT_EQ(GameGenerators::getLevelAssetsGroup(0), nullptr);
}

TEST_F(ChapterTables, RowsAreFilledOnceWithTheirPartCount) {
    registerAll();
    // Seven is the right count for chapter 0, so its refusal can only come from the row being
    // taken. For chapter 1, which has 9 parts, the same list has the wrong length.
    std::vector<GameGenerators::PartFactory> seven(7, [] { return std::shared_ptr<CGameScreenLevelLayer>(); });
    try {
        GameGenerators::registerChapter(0, seven, {}, {});
        // Reached only when the second registration was accepted.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "levelA is alredy registered");
    }
    GameGenerators::clear();
    EXPECT_THROW(GameGenerators::registerChapter(1, seven, {}, {}), std::invalid_argument);
    // The counts are the story map's: 54 parts in six chapters, none outside them.
    const std::vector<int> counts = {7, 9, 9, 10, 9, 10, 0};
    for (int level = -1; level <= 6; ++level)
        EXPECT_EQ(GameGenerators::partCount(level), level < 0 ? 0 : counts[std::size_t(level)]) << level;
    // The start-up's registration fills the built chapters; a second start in one process
    // finds its own rows filled, and rows filled before it (stand-ins) are kept.
    GameChapters::registerAll();
    // Index 6 is the last of chapter 0's seven parts, so the real row is filled to its end.
    EXPECT_TRUE(GameGenerators::getLevelPartDefination(0, 6));
    EXPECT_EQ(GameGenerators::getLevelAssetsGroup(0)->name, "levela");
    EXPECT_NO_THROW(GameChapters::registerAll());
    GameGenerators::clear();
    registerAll();
    EXPECT_NO_THROW(GameChapters::registerAll());
    made.clear();
    // Only the recording factory writes partA1, so this shows that the start-up's registration
    // left the filled row alone.
    GameGenerators::getLevelPartDefination(0, 0)();
    EXPECT_EQ(made, std::vector<std::string>{"partA1"});
    // An index outside the table throws here, while the lookups answer it with nothing.
    EXPECT_THROW(GameGenerators::registerChapter(6, seven, {}, {}), std::out_of_range);
}

TEST(SoundListTable, EveryPathIsAnMp3UnderSounds) {
    const std::vector<std::string> all = {
        SoundList::TAB_01, SoundList::BONUS, SoundList::AMBIANCE_A1, SoundList::AMBIANCE_A2, SoundList::AMBIANCE_A3,
        SoundList::AMBIANCE_A4, SoundList::AMBIANCE_A5, SoundList::AMBIANCE_A6, SoundList::MUSIC_MAIN,
        SoundList::FX_FLY_01_VIZZ, SoundList::FX_FLY_01_ESCAPE, SoundList::FX_FLY_02_FLYING,
        SoundList::FX_FLY_02_INSECTING, SoundList::FX_BEE_FLYING, SoundList::FX_BEE_INSECT,
        SoundList::FX_GOLDFLY_FLYNG, SoundList::FX_GOLDFLY_ESCAPE, SoundList::FX_FROG_GREAK, SoundList::TANGUE_SMACK,
        SoundList::FX_FLY_03_FLYING, SoundList::FX_FLY_03_PART_FLYING, SoundList::FX_FLY_03_ESCAPE,
        SoundList::FX_FLY_04_PLAYING, SoundList::FX_FLY02B_PLAYING, SoundList::FX_FLY06_PLAYING,
        SoundList::FX_FLY06_ESCAPE, SoundList::FX_FLY05_PLAYING, SoundList::FX_FLY05_ESCAPE, SoundList::FX_FLY05_SHIT,
        SoundList::FX_DRAGONFLY, SoundList::FX_DRAGONFLY_ATTACK, SoundList::FX_DRAGONFLY_ESCAPE,
        SoundList::POTION_PROTECT, SoundList::ALERT_COUNTDOWN, SoundList::LEVEL_COMPLETED, SoundList::LEVEL_FAIL,
        SoundList::LOST_LIFE, SoundList::COMBO, SoundList::ARACADE_HIY,
    };
    // A path added to the list above has to be counted here and in the next line.
    EXPECT_EQ(all.size(), 39u);
    // A set drops duplicates, so an equal size means that no two names share a path.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 39u);
    for (const auto& path : all) {
        EXPECT_TRUE(path.starts_with("sounds/") && path.ends_with(".mp3")) << path;
        // Two slashes mean exactly one folder between sounds and the file name, as in
        // sounds/interface/tab01.mp3.
        EXPECT_EQ(std::count(path.begin(), path.end(), '/'), 2) << path;
    }
    EXPECT_EQ(SoundList::TAB_01, "sounds/interface/tab01.mp3");
    EXPECT_EQ(GameSoundItemVO("sounds/fx/fly01.mp3", "soundfx").type, "soundfx");
    EXPECT_EQ(GameSoundItemVO("sounds/fx/fly01.mp3", "soundfx").url, "sounds/fx/fly01.mp3");
}

namespace {

// Shares no base class with the real sound manager; the group's methods accept it because it
// offers the same method names, so these must stay in step with the calls the group makes.
struct RecordingSoundManager {
    std::vector<std::string> calls;
    void addFxSound(const std::string& url) { calls.push_back("fx " + url); }
    void addMusicSound(const std::string& url) { calls.push_back("music " + url); }
    void addAmbianceSound(const std::string& url) { calls.push_back("ambience " + url); }
    void removeSound(const std::string& url) { calls.push_back("remove " + url); }
};

}  // namespace

TEST(SoundGroups, RegisteredByKindAndRemovedWhateverTheKind) {
    GameSoundsGroup group;
    // Three kinds that are registered, then two that are not: soundinterface and an empty type.
    group.sounds = {GameSoundItemVO(SoundList::FX_FROG_GREAK, "soundfx"), GameSoundItemVO(SoundList::MUSIC_MAIN, "soundmusic"),
                    GameSoundItemVO(SoundList::AMBIANCE_A1, "soundambience"), GameSoundItemVO(SoundList::TAB_01, "soundinterface"),
                    GameSoundItemVO(SoundList::BONUS, "")};
    RecordingSoundManager manager;
    group.registerWith(manager);
    // Five sounds give three calls, in the order of the list; the last two entries are passed over
    // without an error.
    EXPECT_EQ(manager.calls, (std::vector<std::string>{"fx sounds/fx/froggreak.mp3", "music sounds/music/gameMusic.mp3",
                                                       "ambience sounds/ambiance/ambiance_classic_level_1.mp3"}));
    manager.calls.clear();
    group.removeFrom(manager);
    // Removal doesn't look at the kind, so all five urls are removed, including the two that were
    // never added. Index 3 is the interface sound.
    EXPECT_EQ(manager.calls.size(), 5u);
    EXPECT_EQ(manager.calls[3], "remove sounds/interface/tab01.mp3");
}
