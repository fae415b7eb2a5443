#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "KLG.hpp"
#include "data/account/AccountProxy.hpp"
#include "data/account/DBCommands.hpp"
#include "data/map/MapProxy.hpp"
#include "data/map/model/MapStatuses.hpp"
#include "runtime/eng/PartCompletion.hpp"
#include "utils/Debugger.hpp"
#include "utils/Trace.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kNow = 1767000000;

// The first-run tree {levelA: [partA1, no status, 0]} as the standard AMF 3 writer puts it.
const std::vector<std::uint8_t> kFirstRunBlob = {
    0x0a, 0x13, 0x21, 0x56, 0x69, 0x73, 0x69, 0x74, 0x65, 0x64, 0x4d, 0x61, 0x70, 0x44, 0x61, 0x74, 0x61, 0x56, 0x4f,
    0x21, 0x75, 0x73, 0x65, 0x72, 0x4d, 0x61, 0x70, 0x4c, 0x65, 0x76, 0x65, 0x6c, 0x44, 0x61, 0x74, 0x61, 0x10, 0x03,
    0x00, 0x1f, 0x55, 0x73, 0x65, 0x72, 0x4c, 0x65, 0x76, 0x65, 0x6c, 0x44, 0x61, 0x74, 0x61, 0x56, 0x4f, 0x0a, 0x33,
    0x04, 0x09, 0x6e, 0x61, 0x6d, 0x65, 0x0d, 0x73, 0x74, 0x61, 0x74, 0x75, 0x73, 0x0b, 0x70, 0x61, 0x72, 0x74, 0x73,
    0x06, 0x0d, 0x6c, 0x65, 0x76, 0x65, 0x6c, 0x41, 0x01, 0x10, 0x03, 0x00, 0x27, 0x55, 0x73, 0x65, 0x72, 0x4c, 0x65,
    0x76, 0x65, 0x6c, 0x50, 0x61, 0x72, 0x74, 0x44, 0x61, 0x74, 0x61, 0x56, 0x4f, 0x0a, 0x33, 0x0e, 0x06, 0x08, 0x0b,
    0x73, 0x63, 0x6f, 0x72, 0x65, 0x06, 0x0d, 0x70, 0x61, 0x72, 0x74, 0x41, 0x31, 0x01, 0x04, 0x00,
};

// Reads and writes the database file beside the proxy, as another program would.
class Sql {
public:
    explicit Sql(const fs::path& file) { sqlite3_open(file.string().c_str(), &db_); }
    ~Sql() { sqlite3_close(db_); }
    void exec(const std::string& sql) { ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    void setBlob(const std::vector<std::uint8_t>& bytes) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "UPDATE usermapdata SET mapdata = ? WHERE id=1", -1, &s, nullptr);
        sqlite3_bind_blob(s, 1, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
        sqlite3_finalize(s);
    }
    std::vector<std::uint8_t> blob(int id = 1) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "SELECT mapdata FROM usermapdata WHERE id=?", -1, &s, nullptr);
        sqlite3_bind_int(s, 1, id);
        std::vector<std::uint8_t> out;
        if (sqlite3_step(s) == SQLITE_ROW) {
            const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, 0));
            out.assign(p, p + sqlite3_column_bytes(s, 0));
        }
        sqlite3_finalize(s);
        return out;
    }
    // The row as text, columns after mapdata: "id|username|potionbee|potionfly|wall|arcadescore|firstTuto|firstArcadeTuto".
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "SELECT id,username,potionbee,potionfly,wall,arcadescore,firstTuto,firstArcadeTuto "
                                "FROM usermapdata ORDER BY id", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < 8; ++c) {
                const auto* text = sqlite3_column_text(s, c);
                row += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            out.push_back(row);
        }
        sqlite3_finalize(s);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

class SaveDatabase : public ::testing::Test {
protected:
    fs::path storage;
    std::vector<std::string> lines;
    Trace::Sink previous;

    void SetUp() override {
        storage = fs::path(::testing::TempDir()) /
                  ("qb-save-" + std::to_string(::getpid()) + "-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(storage);
        fs::create_directories(storage);
        GSegment::proxsies.clear();
        KLG::regDebugger(Debugger::execute);
        previous = Trace::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        Trace::setSink(previous);
        GSegment::proxsies.clear();
        fs::remove_all(storage);
    }

    fs::path file() const { return storage / "tarnkit_quenbrook.db"; }

    // A start-up of the save: "mapxy", then "accntprx", as the application registers them.
    std::shared_ptr<AccountProxy> start(std::chrono::milliseconds busyTimeout = AccountProxy::BUSY_TIMEOUT) {
        GSegment::proxsies.clear();
        lines.clear();
        KLG::registerProxy("mapxy", std::make_shared<MapProxy>());
        auto account = std::make_shared<AccountProxy>(storage, [] { return kNow; }, busyTimeout);
        KLG::registerProxy("accntprx", account);
        return account;
    }
    std::shared_ptr<MapProxy> map() const { return KLG::getProxy<MapProxy>("mapxy"); }

    std::vector<fs::path> keptCopies() const {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(storage)) {
            if (entry.path().filename().string().starts_with("tarnkit_quenbrook.db.bad-")) copies.push_back(entry.path());
        }
        return copies;
    }
    bool logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

}  // namespace

TEST(DBCommandsText, StatementsAsTheDatabaseExpectsThem) {
    EXPECT_EQ(DBCommands::CREATE_MAP_DATABASE,
              "CREATE TABLE IF NOT EXISTS usermapdata ( id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,username VARCHAR, "
              "mapdata BLOB,potionbee INTEGER,potionfly INTEGER, wall INTEGER, arcadescore INTEGER, firstTuto INTEGER, "
              "firstArcadeTuto INTEGER)");
    EXPECT_EQ(DBCommands::LOAD_MAPDATA, "SELECT * FROM usermapdata");
    EXPECT_EQ(DBCommands::SAVE_FIRST_GAME,
              "INSERT INTO usermapdata (username,mapdata,potionbee,potionfly,wall,arcadescore,firstTuto,firstArcadeTuto) "
              "VALUES (@username,@mapdata,@potionbee,@potionfly, @wall , @arcadescore,@firstTuto,@firstArcadeTuto)");
    EXPECT_EQ(DBCommands::SAVE_GAME,
              "UPDATE usermapdata SET mapdata = @mapdata, potionbee = @potionbee, potionfly = @potionfly , wall = @wall , "
              "arcadescore = @arcadescore , firstTuto = @firstTuto,firstArcadeTuto = @firstArcadeTuto WHERE id=1");
    EXPECT_EQ(DBCommands::SAVE_TUTOSETTING,
              "UPDATE usermapdata SET firstTuto = @firstTuto,firstArcadeTuto = @firstArcadeTuto WHERE id=1");
}

TEST_F(SaveDatabase, AccountNeedsTheMapRegisteredFirst) {
    try {
        AccountProxy account(storage);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "mapxy haven't registered (mapxy not found)");
    }
}

TEST_F(SaveDatabase, FirstRunInsertsRowOneWithOnlyTheFirstPartOpen) {
    auto account = start();
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_EQ(lines, (std::vector<std::string>{"::[AccountProxy]- first game user data has been created",
                                               "::[AccountProxy]- first game user data has been SAVED",
                                               "-SQL conneted"}));
    Sql sql(file());
    EXPECT_EQ(sql.rows(), (std::vector<std::string>{"1|new user|0|0|0|0|1|1"}));
    EXPECT_EQ(sql.blob(), kFirstRunBlob);
    EXPECT_EQ(account->encodeProgress().size(), 130u);
    const auto& tree = map()->data().visitedMapData.userMapLevelData;
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0]->name, "levelA");
    ASSERT_EQ(tree[0]->parts.size(), 1u);
    EXPECT_EQ(*tree[0]->parts[0], (UserLevelPartDataVO{"partA1", "", 0}));
    EXPECT_EQ(account->data().firstTuto, 1);
    EXPECT_FALSE(account->data().storyFinished);
}

TEST_F(SaveDatabase, LaterRunRestoresWhatWasSaved) {
    {
        auto account = start();
        PartCompletion(*map(), *account).complete({0, 0}, 620);
        map()->openNewPart(0, 1);
        account->data().beePotionAmount = 3;
        account->data().flyPotionAmount = 2;
        account->data().storyFinished = true;
        account->data().arcadeScore = 4100;
        account->data().firstTuto = 0;
        int completions = 0;
        account->saveGame([&] { ++completions; });
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(lines.back(), "::[AccountProxy]- game saved");
    }
    EXPECT_EQ(Sql(file()).rows(), (std::vector<std::string>{"1|new user|3|2|1|4100|0|1"}));

    auto account = start();
    EXPECT_EQ(lines, (std::vector<std::string>{"::[AccountProxy]- Game loaded", "-SQL conneted"}));
    EXPECT_EQ(account->data().beePotionAmount, 3);
    EXPECT_EQ(account->data().flyPotionAmount, 2);
    EXPECT_TRUE(account->data().storyFinished);
    EXPECT_EQ(account->data().arcadeScore, 4100);
    EXPECT_EQ(account->data().firstTuto, 0);
    EXPECT_EQ(account->data().firstArcadeTuto, 1);
    auto a1 = map()->getUserLevelPart("partA1");
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(*a1, (UserLevelPartDataVO{"partA1", MapStatuses::COMPLETED, 620}));
    EXPECT_EQ(*map()->getUserLevelPart("partA2"), (UserLevelPartDataVO{"partA2", "", 0}));
    EXPECT_TRUE(keptCopies().empty());
}

TEST_F(SaveDatabase, OddAndNullColumnsRead) {
    start();
    Sql(file()).exec("UPDATE usermapdata SET wall = 2, potionbee = NULL, arcadescore = NULL WHERE id=1");
    auto account = start();
    EXPECT_FALSE(account->data().storyFinished);
    EXPECT_EQ(account->data().beePotionAmount, 0);
    EXPECT_EQ(account->data().arcadeScore, 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"::[AccountProxy]- Game loaded", "-SQL conneted"}));
    account->saveGame();
    EXPECT_TRUE(keptCopies().empty());
}

// A column that holds what the game cannot hold (more potions than the HUD's most, a text
// where a number belongs) is read within what the game holds; each such column is logged,
// and the file is copied aside before the first save overwrites it. The save then holds
// what the game read, and the next start finds nothing to repair.
TEST_F(SaveDatabase, ColumnsThatAreNotWhatTheyShouldBeAreReadWithinWhatTheGameHolds) {
    struct Case {
        const char* set;
        std::vector<std::string> logged;
        AccountDataVO read;
        std::string rowAfterSave;
    } cases[] = {
        {"potionfly = 1099511627776", {"stored potionfly was 1099511627776, not 0 to 9: read as 9"}, {0, 9, false, 0, 1, 1},
         "1|new user|0|9|0|0|1|1"},
        {"potionbee = 10, potionfly = -2",
         {"stored potionbee was 10, not 0 to 9: read as 9", "stored potionfly was -2, not 0 to 9: read as 0"},
         {9, 0, false, 0, 1, 1}, "1|new user|9|0|0|0|1|1"},
        {"potionbee = '7 bees'", {"stored potionbee was a text, not 0 to 9: read as 0"}, {0, 0, false, 0, 1, 1},
         "1|new user|0|0|0|0|1|1"},
        {"firstTuto = 'yes', wall = 'finished', arcadescore = 'abc', potionfly = 3",
         {"stored wall was a text, not an integer: read as 0", "stored arcadescore was a text, not an integer: read as 0",
          "stored firstTuto was a text, not an integer: read as 0"},
         {0, 3, false, 0, 0, 1}, "1|new user|0|3|0|0|0|1"},
        {"arcadescore = 1e12, potionbee = 2.5, firstArcadeTuto = x'01'",
         {"stored potionbee was the real 2.500000, not 0 to 9: read as 2",
          "stored arcadescore was 1000000000000, not an integer: read as 2147483647",
          "stored firstArcadeTuto was a BLOB, not an integer: read as 0"},
         {2, 0, false, 2147483647, 1, 0}, "1|new user|2|0|0|2147483647|1|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        fs::remove_all(storage);
        fs::create_directories(storage);
        start();
        Sql(file()).exec(std::string("UPDATE usermapdata SET ") + c.set + " WHERE id=1");
        const auto stored = Sql(file()).rows();

        auto account = start();
        std::vector<std::string> expected;
        for (const auto& line : c.logged) expected.push_back("::[AccountProxy]- " + line);
        expected.push_back("::[AccountProxy]- Game loaded");
        expected.push_back("-SQL conneted");
        EXPECT_EQ(lines, expected);
        const AccountDataVO& read = account->data();
        EXPECT_EQ(read.beePotionAmount, c.read.beePotionAmount);
        EXPECT_EQ(read.flyPotionAmount, c.read.flyPotionAmount);
        EXPECT_EQ(read.storyFinished, c.read.storyFinished);
        EXPECT_EQ(read.arcadeScore, c.read.arcadeScore);
        EXPECT_EQ(read.firstTuto, c.read.firstTuto);
        EXPECT_EQ(read.firstArcadeTuto, c.read.firstArcadeTuto);
        EXPECT_TRUE(keptCopies().empty());

        account->saveGame();
        ASSERT_EQ(keptCopies().size(), 1u);
        EXPECT_EQ(Sql(keptCopies()[0]).rows(), stored);
        EXPECT_EQ(Sql(file()).rows(), (std::vector<std::string>{c.rowAfterSave}));
        start();
        EXPECT_EQ(lines, (std::vector<std::string>{"::[AccountProxy]- Game loaded", "-SQL conneted"}));
    }
}

// Progress whose AMF 3 bytes were stored as a text (as some tools write them) is read from
// those bytes; the column is logged and the file kept aside before the save writes a BLOB.
TEST_F(SaveDatabase, ProgressStoredAsATextIsReadFromItsBytes) {
    std::vector<std::uint8_t> saved;
    {
        auto account = start();
        PartCompletion(*map(), *account).complete({0, 0}, 620);
        map()->openNewPart(0, 1);
        saved = Sql(file()).blob();
    }
    Sql(file()).exec("UPDATE usermapdata SET mapdata = CAST(mapdata AS TEXT) WHERE id=1");
    auto account = start();
    EXPECT_EQ(lines, (std::vector<std::string>{"::[AccountProxy]- stored mapdata was a text, not a BLOB: read as its bytes",
                                               "::[AccountProxy]- Game loaded", "-SQL conneted"}));
    EXPECT_EQ(*map()->getUserLevelPart("partA1"), (UserLevelPartDataVO{"partA1", MapStatuses::COMPLETED, 620}));
    ASSERT_NE(map()->getUserLevelPart("partA2"), nullptr);
    account->saveGame();
    ASSERT_EQ(keptCopies().size(), 1u);
    EXPECT_EQ(Sql(file()).blob(), saved);
}

TEST_F(SaveDatabase, TutorialSettingWritesOnlyTheFlags) {
    auto account = start();
    account->data().beePotionAmount = 5;
    account->data().firstTuto = 0;
    account->data().firstArcadeTuto = 0;
    account->saveTutorialSetting();
    EXPECT_EQ(Sql(file()).rows(), (std::vector<std::string>{"1|new user|0|0|0|0|0|0"}));
}

// A tutorial save that fails tells nobody; the flags it could not write go with the next save.
TEST_F(SaveDatabase, FailedTutorialSettingIsSilentAndTheNextSaveWritesTheFlags) {
    auto account = start();
    account->data().firstTuto = 0;
    {
        Sql other(file());  // another program holds the file while the flags are written
        other.exec("BEGIN EXCLUSIVE");
        lines.clear();
        account->saveTutorialSetting();
        EXPECT_TRUE(lines.empty()) << lines.front();
        other.exec("COMMIT");
    }
    EXPECT_EQ(Sql(file()).rows(), (std::vector<std::string>{"1|new user|0|0|0|0|1|1"}));
    EXPECT_EQ(account->data().firstTuto, 0);
    account->saveGame();
    EXPECT_EQ(Sql(file()).rows(), (std::vector<std::string>{"1|new user|0|0|0|0|0|1"}));
}

// A save whose update changed no row used to log "game saved" all the same; row 1 is put
// back and the save made again, so the progress is not lost.
TEST_F(SaveDatabase, MissingRowOneIsWrittenAgain) {
    start();
    Sql(file()).exec("UPDATE usermapdata SET id = 7 WHERE id = 1");
    auto account = start();
    PartCompletion(*map(), *account).complete({0, 0}, 512);
    account->data().arcadeScore = 90;
    int completions = 0;
    account->saveGame([&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(logged("::[AccountProxy]- game saved"));
    Sql sql(file());
    EXPECT_EQ(sql.rows(), (std::vector<std::string>{"1|new user|0|0|0|90|1|1", "7|new user|0|0|0|0|1|1"}));
    EXPECT_EQ(sql.blob(1), account->encodeProgress());

    // The next run reads row 1.
    start();
    EXPECT_EQ(map()->getUserLevelPart("partA1")->score, 512);
}

TEST_F(SaveDatabase, FailingStatementNeverReportsSuccess) {
    auto account = start();
    Sql(file()).exec("DROP TABLE usermapdata");
    lines.clear();
    int completions = 0;
    account->saveGame([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(logged("::[AccountProxy]- game saved"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("Error message: ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("Details: ")) << lines[1];
}

TEST_F(SaveDatabase, UnopenableFileStillLeavesAPlayableTree) {
    fs::create_directories(file());  // a folder where the file should be
    auto account = start();
    EXPECT_TRUE(lines.at(0).starts_with("Error message: "));
    EXPECT_FALSE(logged("-SQL conneted"));
    ASSERT_EQ(map()->data().visitedMapData.userMapLevelData.size(), 1u);
    int completions = 0;
    account->saveGame([&] { ++completions; });
    EXPECT_EQ(completions, 0);
}

// A damaged progress BLOB no longer stops the start-up: what is valid is kept, the other
// columns stay, and the file is copied aside before the first save overwrites it.
TEST_F(SaveDatabase, DamagedProgressIsRepairedAndTheFileKeptAside) {
    std::vector<std::uint8_t> twoParts;
    {
        auto account = start();
        PartCompletion(*map(), *account).complete({0, 0}, 600);
        map()->openNewPart(0, 1);
        account->data().flyPotionAmount = 4;
        account->saveGame();
        twoParts = Sql(file()).blob();
    }
    struct Case { const char* what; std::vector<std::uint8_t> blob; bool setNull; std::vector<std::string> parts; int a1Score; } cases[] = {
        {"garbage", {0x0a, 0xff, 0x13, 0x00}, false, {"partA1"}, 0},
        // Cut short, the tree keeps the records read whole before the cut.
        {"truncated in the second part", std::vector<std::uint8_t>(twoParts.begin(), twoParts.end() - 1), false, {"partA1"}, 600},
        {"truncated before the first part ends", std::vector<std::uint8_t>(twoParts.begin(), twoParts.end() - 20), false, {"partA1"}, 0},
        {"null column", {}, true, {"partA1"}, 0},
        {"not an object", {0x04, 0x05}, false, {"partA1"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& copy : keptCopies()) fs::remove(copy);
        if (c.setNull) {
            Sql(file()).exec("UPDATE usermapdata SET mapdata = NULL WHERE id=1");
        } else {
            Sql(file()).setBlob(c.blob);
        }
        const auto damaged = Sql(file()).blob();
        auto account = start();
        EXPECT_TRUE(logged("::[AccountProxy]- stored progress was damaged and has been repaired"));
        EXPECT_EQ(account->data().flyPotionAmount, 4);
        const auto& tree = map()->data().visitedMapData.userMapLevelData;
        ASSERT_EQ(tree.size(), 1u);
        std::vector<std::string> parts;
        for (const auto& p : tree[0]->parts) parts.push_back(p->name);
        EXPECT_EQ(parts, c.parts);
        EXPECT_EQ(tree[0]->parts[0]->score, c.a1Score);
        EXPECT_TRUE(keptCopies().empty());  // nothing is copied until a save would overwrite

        account->saveGame();
        ASSERT_EQ(keptCopies().size(), 1u);
        EXPECT_EQ(keptCopies()[0].filename(), "tarnkit_quenbrook.db.bad-" + std::to_string(kNow));
        EXPECT_EQ(Sql(keptCopies()[0]).blob(), damaged);
        EXPECT_EQ(Sql(file()).blob(), account->encodeProgress());
        account->saveGame();
        EXPECT_EQ(keptCopies().size(), 1u);  // once only
        Sql(file()).setBlob(twoParts);
    }
}

TEST_F(SaveDatabase, MisShapedTreeKeepsItsValidPrefix) {
    start();
    // A tree whose second part record names a part of another chapter.
    {
        auto account = start();
        PartCompletion(*map(), *account).complete({0, 0}, 640);
        map()->openNewPart(0, 1);
        map()->data().visitedMapData.userMapLevelData[0]->parts[1]->name = "partC4";
        account->saveGame();
    }
    auto account = start();
    const auto& tree = map()->data().visitedMapData.userMapLevelData;
    ASSERT_EQ(tree.size(), 1u);
    ASSERT_EQ(tree[0]->parts.size(), 1u);
    EXPECT_EQ(tree[0]->parts[0]->score, 640);
    account->saveGame();
    EXPECT_EQ(keptCopies().size(), 1u);
}

namespace {

bool containsRun(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& run) {
    return std::search(bytes.begin(), bytes.end(), run.begin(), run.end()) != bytes.end();
}

}  // namespace

TEST_F(SaveDatabase, ProgressIsWrittenWithTheStandardReferences) {
    auto account = start();
    PartCompletion(*map(), *account).complete({0, 0}, 620);
    map()->openNewPart(0, 1);
    const auto bytes = account->encodeProgress();
    EXPECT_TRUE(containsRun(bytes, {0x04, 0x84, 0x6c}));  // 620 as an AMF 3 integer
    EXPECT_TRUE(containsRun(bytes, {0x0a, 0x09}));        // the second part by its traits reference
}

// Another writer may list the members in another order, write a score as a double, use an
// array for a list and add members of its own: the records come out the same.
TEST_F(SaveDatabase, StoredTreeFromAnotherWriterReads) {
    start();
    using namespace amf;
    auto part = [](Value name, Value status, Value score) {
        return Value(makeObject("UserLevelPartDataVO", {{"score", score}, {"extra", true}, {"status", status}, {"name", name}}));
    };
    auto parts = std::make_shared<Array>();
    parts->dense = {part("partA1", "completed", 620.0), part("partA2", Null{}, 0)};
    auto chapter = makeObject("UserLevelDataVO", {{"parts", Value(parts)}, {"name", "levelA"}, {"status", Null{}}});
    auto root = makeObject("VisitedMapDataVO", {{"userMapLevelData", Value(makeObjectVector("*", {Value(chapter)}))}});
    Sql(file()).setBlob(Encoder::encode(Value(root)));

    start();
    EXPECT_FALSE(logged("::[AccountProxy]- stored progress was damaged and has been repaired"));
    EXPECT_EQ(*map()->getUserLevelPart("partA1"), (UserLevelPartDataVO{"partA1", "completed", 620}));
    EXPECT_EQ(*map()->getUserLevelPart("partA2"), (UserLevelPartDataVO{"partA2", "", 0}));
}

// Every save writes row 1, so start-up reads row 1 whatever else the table holds, and
// leaves the other rows as they are.
TEST_F(SaveDatabase, RowOneIsReadAndOtherRowsAreLeftAlone) {
    struct Case {
        const char* what;
        const char* move;        // what happens to the saved row 1 (score 512, 3 bee potions)
        const char* other;       // a row of another id beside it
        int a1Score, beePotions;  // what the game then shows
        std::vector<std::string> rowsAfterSave;
    } cases[] = {
        {"rows 0 and 1", "", "INSERT INTO usermapdata (id,username,potionbee) VALUES (0,'other',9)", 512, 3,
         {"0|other|9|NULL|NULL|NULL|NULL|NULL", "1|new user|3|0|0|77|1|1"}},
        {"only row 2", "UPDATE usermapdata SET id = 2 WHERE id = 1", "", 0, 0,
         {"1|new user|0|0|0|77|1|1", "2|new user|3|0|0|0|1|1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file());
        {
            auto account = start();
            PartCompletion(*map(), *account).complete({0, 0}, 512);
            account->data().beePotionAmount = 3;
            account->saveGame();
        }
        Sql(file()).exec(std::string("SELECT 1;") + c.move);
        Sql(file()).exec(std::string("SELECT 1;") + c.other);

        auto account = start();
        EXPECT_EQ(map()->getUserLevelPart("partA1")->score, c.a1Score);
        EXPECT_EQ(account->data().beePotionAmount, c.beePotions);
        account->data().arcadeScore = 77;
        account->saveGame();
        EXPECT_EQ(Sql(file()).rows(), c.rowsAfterSave);
    }
}

// Another program holding the file: start-up waits for it a while; when the row still
// cannot be read the game plays, says so once, and never writes over the row it did not see.
TEST_F(SaveDatabase, LockedDatabaseIsWaitedForAndNeverOverwrittenUnread) {
    {
        auto account = start();
        PartCompletion(*map(), *account).complete({0, 0}, 650);
        account->saveGame();
    }
    const auto saved = Sql(file()).rows();
    const auto savedBlob = Sql(file()).blob();
    {
        Sql other(file());
        other.exec("BEGIN EXCLUSIVE");
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            other.exec("COMMIT");
        });
        start();
        release.join();
    }
    EXPECT_TRUE(logged("::[AccountProxy]- Game loaded"));
    EXPECT_EQ(map()->getUserLevelPart("partA1")->score, 650);

    Sql other(file());
    other.exec("BEGIN EXCLUSIVE");
    auto account = start(std::chrono::milliseconds(20));
    EXPECT_FALSE(logged("::[AccountProxy]- Game loaded"));
    EXPECT_EQ(map()->data().visitedMapData.userMapLevelData.size(), 1u);  // the game plays
    const std::string unread =
        "::[AccountProxy]- the saved progress cannot be read: nothing is saved in this run, so that it is not overwritten";
    EXPECT_TRUE(logged(unread));
    other.exec("COMMIT");

    PartCompletion(*map(), *account).complete({0, 0}, 90);
    lines.clear();
    int completions = 0;
    account->saveGame([&] { ++completions; });
    account->saveTutorialSetting();
    account->saveGame([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(lines.empty()) << lines.front();  // said once, at start-up
    EXPECT_EQ(Sql(file()).rows(), saved);
    EXPECT_EQ(Sql(file()).blob(), savedBlob);
}

// The damaged file cannot be copied aside (a folder stands where the copy would go): the
// row stays as it was and no save reports success.
TEST_F(SaveDatabase, DamagedSaveIsNotOverwrittenWhenItsCopyCannotBeKept) {
    start();
    Sql(file()).setBlob({0x0a, 0xff, 0x13, 0x00});
    Sql(file()).exec("UPDATE usermapdata SET firstTuto = 1, potionfly = 4 WHERE id=1");
    const auto damaged = Sql(file()).rows();
    fs::create_directories(storage / ("tarnkit_quenbrook.db.bad-" + std::to_string(kNow)) / "x");

    auto account = start();
    EXPECT_EQ(account->data().flyPotionAmount, 4);
    account->data().firstTuto = 0;
    account->data().flyPotionAmount = 1;
    lines.clear();
    int completions = 0;
    account->saveTutorialSetting();
    account->saveGame([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(logged("::[AccountProxy]- game saved"));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Error message: "); }));
    EXPECT_EQ(Sql(file()).rows(), damaged);
    EXPECT_EQ(Sql(file()).blob(), (std::vector<std::uint8_t>{0x0a, 0xff, 0x13, 0x00}));
}

// Whatever is wrong with a record (a number out of range, a text where a number belongs,
// a number where a text belongs), the parts before it are kept and the tree ends there.
TEST_F(SaveDatabase, BadValueInARecordKeepsTheRecordsBeforeIt) {
    using namespace amf;
    auto part = [](Value name, Value status, Value score) {
        return Value(makeObject("UserLevelPartDataVO", {{"name", name}, {"status", status}, {"score", score}}));
    };
    auto tree = [&](Value third) {
        auto chapter = makeObject("UserLevelDataVO",
                                  {{"name", "levelA"},
                                   {"status", Null{}},
                                   {"parts", Value(makeObjectVector("UserLevelPartDataVO",
                                                                    {part("partA1", "completed", 600),
                                                                     part("partA2", "completed", 610), third,
                                                                     part("partA4", Null{}, 0)}))}});
        return Encoder::encode(Value(makeObject(
            "VisitedMapDataVO", {{"userMapLevelData", Value(makeObjectVector("UserLevelDataVO", {Value(chapter)}))}})));
    };
    struct Case { const char* what; Value third; } cases[] = {
        {"score 1e300", part("partA3", "completed", 1e300)},
        {"score as a text", part("partA3", "completed", "777")},
        {"status as a number", part("partA3", 5, 620)},
        {"name as a number", part(3, "completed", 620)},
        {"an unknown status", part("partA3", "won", 620)},
        {"a null record", Null{}},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sql(file()).setBlob(tree(c.third));
        start();
        EXPECT_TRUE(logged("::[AccountProxy]- stored progress was damaged and has been repaired"));
        const auto& chapters = map()->data().visitedMapData.userMapLevelData;
        ASSERT_EQ(chapters.size(), 1u);
        ASSERT_EQ(chapters[0]->parts.size(), 2u);
        EXPECT_EQ(*chapters[0]->parts[0], (UserLevelPartDataVO{"partA1", "completed", 600}));
        EXPECT_EQ(*chapters[0]->parts[1], (UserLevelPartDataVO{"partA2", "completed", 610}));
    }
}

// Another program holding the file during play: a save waits no more than a frame's share
// (a lock released a second later is still not waited for), is put off, said once however
// often it is asked for again, and is tried again once a second of frames; it goes through
// once the file is free, with its completion and the values of the last asking. Whatever
// kind of lock the other program holds, the rule is the same.
TEST_F(SaveDatabase, SaveThatMeetsALockDuringPlayIsPutOffAndTriedAgain) {
    const std::string putOff = "::[AccountProxy]- the save file is locked by another program: the save is put off and tried again";
    struct Case {
        const char* lock;
        bool releasedBySelf;  // the other program lets go a second later on its own
    } cases[] = {
        {"BEGIN; SELECT * FROM usermapdata", false},
        {"BEGIN IMMEDIATE", false},
        {"BEGIN EXCLUSIVE", false},
        {"BEGIN EXCLUSIVE", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lock) + (c.releasedBySelf ? ", let go a second later" : ""));
        fs::remove_all(storage);
        fs::create_directories(storage);
        auto account = start();
        Sql other(file());
        other.exec(c.lock);
        std::thread release;
        if (c.releasedBySelf) release = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            other.exec("COMMIT");
        });
        lines.clear();
        int completions = 0;
        account->data().arcadeScore = 4100;
        account->saveGame([&] { ++completions; });
        EXPECT_EQ(lines, std::vector<std::string>{putOff});
        EXPECT_TRUE(account->savePutOff());
        account->data().arcadeScore = 4200;
        account->saveTutorialSetting();
        account->saveGame([&] { completions += 10; });
        if (release.joinable()) release.join();
        for (int f = 0; f < KLG::fps() - 3; ++f) account->frame();
        EXPECT_EQ(lines, std::vector<std::string>{putOff});
        EXPECT_EQ(completions, 0);
        if (!c.releasedBySelf) other.exec("COMMIT");
        EXPECT_EQ(Sql(file()).rows(), (std::vector<std::string>{"1|new user|0|0|0|0|1|1"}));

        for (int f = 0; f < 3; ++f) account->frame();
        EXPECT_EQ(lines, (std::vector<std::string>{putOff, "::[AccountProxy]- the save put off has gone through",
                                                   "::[AccountProxy]- game saved"}));
        EXPECT_EQ(completions, 10);
        EXPECT_FALSE(account->savePutOff());
        EXPECT_EQ(Sql(file()).rows(), (std::vector<std::string>{"1|new user|0|0|0|4200|1|1"}));
        for (int f = 0; f < 2 * KLG::fps(); ++f) account->frame();
        EXPECT_EQ(lines.size(), 3u);
    }
}

// A save still put off when the run ends waits for the file as the start-up does; when
// the lock outlasts even that, the log says the save is lost. Tutorial flags put off by a
// lock are written as a save is, without a word.
TEST_F(SaveDatabase, SavePutOffIsWrittenAtShutDown) {
    struct Case {
        const char* what;
        bool row;                   // a whole save (else the tutorial flags alone)
        std::chrono::milliseconds startUpWait;
        std::vector<std::string> logged;
        std::string rowAfter;
    } cases[] = {
        {"a save", true, AccountProxy::BUSY_TIMEOUT,
         {"the save file is locked by another program: the save is put off and tried again",
          "the save put off has gone through", "game saved"},
         "1|new user|0|0|0|4100|0|1"},
        {"the tutorial flags", false, AccountProxy::BUSY_TIMEOUT, {}, "1|new user|0|0|0|0|0|1"},
        {"a save the lock outlasts", true, std::chrono::milliseconds(50),
         {"the save file is locked by another program: the save is put off and tried again",
          "the save file is still locked by another program: the save put off is lost"},
         "1|new user|0|0|0|0|1|1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(storage);
        fs::create_directories(storage);
        auto account = start(c.startUpWait);
        Sql other(file());
        other.exec("BEGIN EXCLUSIVE");
        lines.clear();
        account->data().firstTuto = 0;
        account->data().arcadeScore = 4100;
        if (c.row) {
            account->saveGame();
        } else {
            account->saveTutorialSetting();
        }
        EXPECT_TRUE(account->savePutOff());
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.exec("COMMIT");
        });
        account->shutdown();
        release.join();
        std::vector<std::string> expected;
        for (const auto& line : c.logged) expected.push_back("::[AccountProxy]- " + line);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(Sql(file()).rows(), std::vector<std::string>{c.rowAfter});
    }
}
