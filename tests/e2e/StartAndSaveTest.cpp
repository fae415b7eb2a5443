// The built game driven headless as a player would: started by a script, read back
// through its display-tree dump, its log and its save.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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
    GameRun start(const std::string& flags = "") { return play("120 dump dump.txt\n121 quit\n", flags); }

    // Runs the game on a script whose dumps go to dump.txt (the last one written stays).
    GameRun play(const std::string& script, const std::string& flags = "") {
        std::ofstream(dir / "script.txt") << script;
        fs::remove(dir / "dump.txt");
        const std::string command = "cd '" + dir.string() + "' && '" + std::string(QB_BUILD_DIR) +
                                    "/quenbrook' --headless --seed 7 --storage '" + storage.string() +
                                    "' --script script.txt --log log.txt " + flags + " >out.txt 2>err.txt";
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

    // The centre of the first object of the dump with that class and name, in screen pixels.
    static bool centreOf(const std::string& dump, const std::string& cls, const std::string& name, int& x, int& y) {
        const std::string key = cls + " name=\"" + name + "\" ";
        const auto at = dump.find(key);
        if (at == std::string::npos) return false;
        double bx, by, bw, bh;
        if (std::sscanf(dump.c_str() + at + key.size(), "x=%lf y=%lf w=%lf h=%lf", &bx, &by, &bw, &bh) != 4) return false;
        x = int(bx + bw / 2);
        y = int(by + bh / 2);
        return true;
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

TEST_F(Game, TheStoryButtonOpensTheMapAndBackReturnsToTheMenu) {
    const GameRun menu = start();
    expectStartedAndShowingTheMenu(menu);
    int x = 0, y = 0;
    ASSERT_TRUE(centreOf(menu.dump, "Button", "story", x, y)) << menu.dump;
    const std::string tap = "120 tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
    const GameRun map = play(tap + "240 dump dump.txt\n241 quit\n");
    EXPECT_EQ(map.status, 0);
    EXPECT_NE(map.dump.find("  ApplicationRoot"), std::string::npos);
    EXPECT_NE(map.dump.find("    MapScreen"), std::string::npos) << map.dump;
    EXPECT_EQ(map.dump.find("MainMenuScreen"), std::string::npos);
    EXPECT_EQ(map.dump.find("LoadingPanelVC"), std::string::npos);

    const GameRun back = play(tap + "240 key back\n360 dump dump.txt\n361 quit\n");
    EXPECT_EQ(back.status, 0);
    EXPECT_NE(back.dump.find("    MainMenuScreen"), std::string::npos) << back.dump;
    EXPECT_EQ(back.dump.find("MapScreen"), std::string::npos);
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

TEST_F(Game, WithoutItsInterfaceAtlasTheGameSaysSoAndFails) {
    fs::create_directories(dir / "noassets");
    std::ofstream(dir / "script.txt") << "400 quit\n";
    const std::string command = "cd '" + dir.string() + "' && '" + std::string(QB_BUILD_DIR) +
                                "/quenbrook' --headless --assets noassets --storage '" + storage.string() +
                                "' --script script.txt --log log.txt >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    const std::string log = slurp(dir / "log.txt");
    EXPECT_NE(log.find("The game could not load its interface (uinxf1010b/uitools.atfsoli)."), std::string::npos) << log;
    EXPECT_EQ(log.find("application ready"), std::string::npos);
}

TEST_F(Game, OnTheMainMenuFocusComesAndGoesAndBackLeavesTheGame) {
    const GameRun run = play("60 deactivate\n90 activate\n120 dump dump.txt\n130 key back\n200 dump late.txt\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.dump.find("    MainMenuScreen"), std::string::npos) << run.dump;
    EXPECT_FALSE(fs::exists(dir / "late.txt"));  // the game had left at the BACK
    EXPECT_NE(run.log.find("BACK not handled: leaving the game"), std::string::npos);
}
