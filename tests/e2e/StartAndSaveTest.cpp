// Start-up and the save, seen from outside: the built game started on a script.
#include "tests/e2e/Game.hpp"

namespace {

using e2e::Game;
using e2e::GameRun;
namespace fs = std::filesystem;
using e2e::slurp;

// Both starts use the same save file, and the row is edited between them, so the second run has to
// take up what is on disk instead of creating new data.
TEST_F(Game, AFirstRunCreatesTheSaveAndASecondRunRestoresIt) {
    const GameRun first = start();
    expectStartedAndShowingTheMenu(first);
    ASSERT_TRUE(fs::exists(save));
    EXPECT_NE(first.log.find("first game user data has been SAVED"), std::string::npos);
    EXPECT_EQ(sql("SELECT username FROM usermapdata WHERE id = 1"), "new user");

    // The final query finds this 3 only if the second run neither replaced the row nor wrote
    // another count over it.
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
    // A centre of 284, 200 gives "120 tap 284 200". Both scripts below begin with this tap, so the
    // second run sends BACK on frame 240, where the first has shown the map to be up.
    const std::string tap = "120 tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
    const GameRun map = play(tap + "240 dump dump.txt\n241 quit\n");
    EXPECT_EQ(map.status, 0);
    EXPECT_NE(map.dump.find("  ApplicationRoot"), std::string::npos);
    // The leading spaces are the depth in the dump's tree. The absence checks below leave them
    // out, so a leftover screen is caught at whatever depth it sits.
    EXPECT_NE(map.dump.find("    MapScreen"), std::string::npos) << map.dump;
    EXPECT_EQ(map.dump.find("MainMenuScreen"), std::string::npos);
    EXPECT_EQ(map.dump.find("LoadingPanelVC"), std::string::npos);

    const GameRun back = play(tap + "240 key back\n360 dump dump.txt\n361 quit\n");
    EXPECT_EQ(back.status, 0);
    EXPECT_NE(back.dump.find("    MainMenuScreen"), std::string::npos) << back.dump;
    EXPECT_EQ(back.dump.find("MapScreen"), std::string::npos);
}

TEST_F(Game, ADamagedProgressIsRepairedInMemoryAndTheFileIsKept) {
    // This run creates the save; without it the UPDATE would have no row to damage.
    start();
    sql("UPDATE usermapdata SET mapdata = x'0a0b0c' WHERE id = 1");
    const GameRun run = start();
    expectStartedAndShowingTheMenu(run);
    EXPECT_NE(run.log.find("stored progress was damaged and has been repaired"), std::string::npos);
    // Nothing was saved over it: the player's bytes are still there.
    EXPECT_EQ(sql("SELECT hex(mapdata) FROM usermapdata WHERE id = 1"), "0A0B0C");
}

TEST_F(Game, ASaveThatIsNoDatabaseIsLeftAloneAndPlayGoesOn) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the game starts.
    std::ofstream(save, std::ios::binary) << "this is not a database";
    const GameRun run = start();
    expectStartedAndShowingTheMenu(run);
    EXPECT_EQ(slurp(save), "this is not a database");
}

// Without the pictures of its interface or of its main menu there is nothing to show and
// nowhere to go back to: the game says which file it lacks and leaves with status 1.
TEST_F(Game, WithoutTheInterfaceOrTheMainMenuTheGameSaysSoAndFails) {
    struct Case {
        std::string missing, message;
    } cases[] = {
        {"uinxf1010b/uitools.atfsoli", "The game could not load its interface (uinxf1010b/uitools.atfsoli)."},
        {"mnb301cf/mmbg.jpg", "The game could not load its main menu (mnb301cf/mmbg.jpg)."},
    };
    for (const Case& c : cases) {
        const fs::path assets = dir / "assets";
        // Each case starts from a full copy with one file taken out. Without this removal the
        // second copy would throw on the files already there.
        fs::remove_all(assets);
        fs::copy(fs::path(QB_BUILD_DIR) / "assets", assets, fs::copy_options::recursive);
        fs::remove(assets / c.missing);
        std::ofstream(dir / "script.txt") << "400 quit\n";
        const std::string command = "cd '" + dir.string() + "' && '" + std::string(QB_BUILD_DIR) +
                                    "/quenbrook' --headless --seed 7 --assets assets --storage '" + storage.string() +
                                    "' --script script.txt --log log.txt >out.txt 2>err.txt";
        // This is a wait status, not the exit code: on Linux an exit with 1 arrives as 256, hence
        // the two macros.
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << c.missing;
        EXPECT_EQ(WEXITSTATUS(raw), 1) << c.missing;
        const std::string log = slurp(dir / "log.txt");
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
    }
}

TEST_F(Game, OnTheMainMenuFocusComesAndGoesAndBackLeavesTheGame) {
    look(120);
    // A copy, because the next look() overwrites `last`.
    const GameRun steady = last;

    // Losing and regaining focus on the menu changes nothing the player sees, to the pixel.
    input = "60 deactivate\n90 activate\n";
    const e2e::Dump refocused = look(120);
    ASSERT_TRUE(refocused.has("MainMenuScreen")) << last.dump;
    EXPECT_EQ(last.dump, steady.dump);
    // Two missing screenshots would compare equal, so the picture must exist before the comparison
    // means anything.
    EXPECT_FALSE(last.screenshot.empty());
    EXPECT_TRUE(last.screenshot == steady.screenshot) << "the refocused menu looks different";

    // The menu still answers: the story button leads to the map.
    ASSERT_TRUE(tapOn(120, refocused.find("Button", "story")));
    // The tap was added to `input`, so this run loses and regains focus before it taps.
    EXPECT_TRUE(look(240).has("MapScreen")) << last.dump;

    // The script has no quit: BACK on frame 130 has to end the run, and the dump on frame 200
    // would betray a game still going.
    const GameRun run = play("60 deactivate\n90 activate\n120 dump dump.txt\n130 key back\n200 dump late.txt\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.dump.find("    MainMenuScreen"), std::string::npos) << run.dump;
    EXPECT_FALSE(fs::exists(dir / "late.txt"));  // the game had left at the BACK
    EXPECT_NE(run.log.find("BACK not handled: leaving the game"), std::string::npos);
}

}  // namespace
