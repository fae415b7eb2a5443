// The built game driven headless as a player would: started by a script, read back
// through its display-tree dump, its log and its save.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct GameRun {
    int status = -1;
    std::string log;
    std::string dump;
};

class Game : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("qb_e2e_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path storage = dir / "storage";
    fs::path save = storage / "tarnkit_quenbrook.db";

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(storage);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Starts the game, lets it run for two seconds, dumps the display tree and quits.
    GameRun start() {
        std::ofstream(dir / "script.txt") << "120 dump dump.txt\n121 quit\n";
        fs::remove(dir / "dump.txt");
        const std::string command = "cd '" + dir.string() + "' && '" + std::string(QB_BUILD_DIR) +
                                    "/quenbrook' --headless --seed 7 --storage '" + storage.string() +
                                    "' --script script.txt --log log.txt >out.txt 2>err.txt";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "log.txt"), slurp(dir / "dump.txt")};
    }

    // Runs one statement on the save; the text of the first column of its first row.
    std::string sql(const std::string& statement) {
        sqlite3* db = nullptr;
        std::string result;
        if (sqlite3_open(save.c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, statement.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
                if (sqlite3_step(stmt) == SQLITE_ROW) {
                    const auto* text = sqlite3_column_blob(stmt, 0);
                    result.assign(static_cast<const char*>(text), std::size_t(sqlite3_column_bytes(stmt, 0)));
                }
                sqlite3_finalize(stmt);
            }
        }
        sqlite3_close(db);
        return result;
    }

    static void expectStartedAndShowingTheMenu(const GameRun& run) {
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.log.find("::[Main]- application ready"), std::string::npos);
        EXPECT_NE(run.dump.find("ApplicationRoot"), std::string::npos);
#if __has_include("game/screen/mainmenu/MainMenuScreen.hpp")
        EXPECT_NE(run.dump.find("MainMenuScreen"), std::string::npos) << run.dump;
#endif
    }
};

TEST_F(Game, AFirstRunCreatesTheSaveAndASecondRunRestoresIt) {
    const GameRun first = start();
    expectStartedAndShowingTheMenu(first);
    ASSERT_TRUE(fs::exists(save));
    EXPECT_NE(first.log.find("first game user data has been SAVED"), std::string::npos);
    EXPECT_EQ(sql("SELECT username FROM usermapdata WHERE id = 1"), "new user");

    sql("UPDATE usermapdata SET potionbee = 3 WHERE id = 1");
    const GameRun second = start();
    expectStartedAndShowingTheMenu(second);
    EXPECT_EQ(second.log.find("first game user data has been created"), std::string::npos);
    EXPECT_NE(second.log.find("::[AccountProxy]- Game loaded"), std::string::npos);
    EXPECT_EQ(sql("SELECT potionbee FROM usermapdata WHERE id = 1"), "3");
}

TEST_F(Game, ADamagedProgressIsRepairedInMemoryAndTheFileIsKept) {
    start();
    sql("UPDATE usermapdata SET mapdata = x'0a0b0c' WHERE id = 1");
    const GameRun run = start();
    expectStartedAndShowingTheMenu(run);
    EXPECT_NE(run.log.find("stored progress was damaged and has been repaired"), std::string::npos);
    // Nothing was saved over it: the player's bytes are still there.
    EXPECT_EQ(sql("SELECT hex(mapdata) FROM usermapdata WHERE id = 1"), "0A0B0C");
}

TEST_F(Game, ASaveThatIsNoDatabaseIsLeftAloneAndPlayGoesOn) {
    std::ofstream(save, std::ios::binary) << "this is not a database";
    const GameRun run = start();
    expectStartedAndShowingTheMenu(run);
    EXPECT_EQ(slurp(save), "this is not a database");
}

}  // namespace
