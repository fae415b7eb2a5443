// The executable as tests and players drive it: flags, scripts, pictures and dumps.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/Runner.hpp"
#include "tests/e2e/RunnerSession.hpp"
#include "tests/support/Slurp.hpp"

namespace {

namespace fs = std::filesystem;

struct Result {
    int status;
    std::string out, err;
};

using testsupport::slurp;

class RunnerTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("qb_runner_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }

    // Shell words before the executable (a limit, a timeout); empty for a plain run.
    std::string launcher;
    // Runs pass --seed 7, so that they are the same every time, unless this is false.
    bool seeded = true;

    // Runs the built executable in the test's folder; the save goes to the folder too.
    Result run(const std::string& args, bool withStorage = true) {
        std::string command = "cd '" + dir.string() + "' && " + launcher + " '" + std::string(QB_BUILD_DIR) + "/quenbrook'";
        if (withStorage) command += " --storage '" + (dir / "storage").string() + "'";
        if (withStorage && seeded) command += " --seed 7";
        command += " " + args + " >out.txt 2>err.txt";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out.txt"), slurp(dir / "err.txt")};
    }
};

TEST_F(RunnerTest, HelpExplainsEveryFlagAndScriptCommand) {
    const Result r = run("--help", false);
    EXPECT_EQ(r.status, 0);
    for (const char* word : {"--headless", "--frames N", "--seed N", "--storage DIR", "--assets DIR", "--script FILE",
                             "--screenshot FILE", "--log FILE", "--size WxH", "FRAME tap X Y",
                             "FRAME drag X1 Y1 X2 Y2 STEPS", "FRAME down X Y", "FRAME move X Y", "FRAME up X Y",
                             "FRAME key back", "FRAME deactivate", "FRAME activate", "FRAME screenshot FILE",
                             "FRAME dump FILE", "FRAME sync", "FRAME quit", "--script -"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
}

TEST_F(RunnerTest, BadFlagsAndScriptLinesExitWithTwo) {
    write("bad.txt", "1 tap 10 10\n\n2 jump 1 2\n");
    write("offscreen.txt", "1 tap 10 10\n2 tap 2405 474\n3 quit\n");
    write("narrow.txt", "1 drag 10 10 900 100 4\n9 quit\n");
    write("afile", "not a folder");
    fs::create_directories(dir / "afolder");
    struct Case { std::string args, message; } cases[] = {
        {"--bogus", "unknown flag '--bogus'"},
        {"--headless --frames", "--frames needs a value"},
        {"--headless --size 10by10", "--size needs WxH"},
        {"--headless --script bad.txt", "bad.txt:3: unknown command 'jump'"},
        {"--headless --script offscreen.txt", "offscreen.txt:2: x 2405 is outside the 1136 x 768 screen"},
        {"--headless --size 800x600 --script narrow.txt", "narrow.txt:1: x 900 is outside the 800 x 600 screen"},
        {"--headless --script missing.txt", "missing.txt: cannot read the script: No such file or directory"},
        {"--headless --script afolder", "afolder: cannot read the script: Is a directory"},
        {"--headless --log afolder/", "--log: cannot write afolder/: "},
        {"--headless --assets no/such/folder", "no/such/folder"},
        {"--headless --storage afile/save", "cannot create the storage directory afile/save"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
    }
}

// Same flags, same picture, byte for byte.
TEST_F(RunnerTest, HeadlessScreenshotIsThePNGOfTheLastFrameEveryTime) {
    ASSERT_EQ(run("--headless --frames 30 --screenshot a.png").status, 0);
    ASSERT_EQ(run("--headless --frames 30 --screenshot b.png").status, 0);
    const std::string a = slurp(dir / "a.png"), b = slurp(dir / "b.png");
    ASSERT_GT(a.size(), 8u);
    EXPECT_EQ(a.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(a, b);
    EXPECT_TRUE(fs::is_directory(dir / "storage"));
}

TEST_F(RunnerTest, ScriptWritesDumpsAndScreenshotsAndQuits) {
    // No --frames: only the quit line ends this run.
    write("play.txt",
          "# a player's first seconds\n"
          "0 tap 100 100\n"
          "2 drag 10 10 200 300 4\n"
          "4 deactivate\n"
          "5 activate\n"
          "6 dump tree.txt\n"
          "6 screenshot shot.png\n"
          "8 quit\n");
    const Result r = run("--headless --script play.txt --size 640x480 --log log.txt");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(slurp(dir / "tree.txt").empty());
    const std::string shot = slurp(dir / "shot.png");
    ASSERT_GT(shot.size(), 24u);
    EXPECT_EQ(shot.substr(0, 4), "\x89PNG");
    // The picture has the --size: width and height are the first fields of the header chunk.
    auto be32 = [&](std::size_t at) {
        return (unsigned(std::uint8_t(shot[at])) << 24) | (unsigned(std::uint8_t(shot[at + 1])) << 16) |
               (unsigned(std::uint8_t(shot[at + 2])) << 8) | unsigned(std::uint8_t(shot[at + 3]));
    };
    EXPECT_EQ(be32(16), 640u);
    EXPECT_EQ(be32(20), 480u);
    EXPECT_NE(slurp(dir / "tree.txt").find("Stage"), std::string::npos);
    EXPECT_FALSE(slurp(dir / "log.txt").empty());
}

// With nothing on the stage to take it, BACK leaves the game, as on a phone.
TEST_F(RunnerTest, UnhandledBackQuits) {
    write("back.txt", "2 key back\n5 dump late.txt\n");
    EXPECT_EQ(run("--headless --script back.txt").status, 0);
    EXPECT_FALSE(fs::exists(dir / "late.txt"));
}

// A picture that could not be written makes the run fail, never pass in silence.
TEST_F(RunnerTest, UnwritableScreenshotFailsTheRun) {
    const Result r = run("--headless --frames 2 --screenshot no/such/folder/a.png");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write the screenshot no/such/folder/a.png"), std::string::npos) << r.err;
}

// A player drives the run as it goes: it looks at a frame, then decides its next lines.
TEST_F(RunnerTest, ScriptFromStandardInputWaitsAtEachSyncUntilTheNextLine) {
    e2e::RunnerSession run(dir, {"--storage", (dir / "storage").string(), "--log", "log.txt", "--frames", "200"});
    const e2e::Dump first = run.look(10);
    ASSERT_TRUE(first.has("Stage")) << run.error();
    // The run waits at frame 10 however long the player thinks: a line for frame 11 is
    // still in time.
    ::usleep(300'000);
    ASSERT_TRUE(run.tap(11, 100, 100)) << run.error();
    // Syncs one frame apart, and a screenshot written by the time its frame is answered.
    ASSERT_TRUE(run.send("11 screenshot shot.png")) << run.error();
    ASSERT_TRUE(run.sync(11)) << run.error();
    EXPECT_EQ(slurp(dir / "shot.png").substr(0, 4), "\x89PNG");
    ASSERT_TRUE(run.drag(12, 10, 10, 200, 300, 4)) << run.error();
    EXPECT_TRUE(run.look(12).has("Stage")) << run.error();
    EXPECT_EQ(run.frame(), 13u);
    // After the end of the input the run goes on to --frames: the start-up, far later
    // than the last line, gets done.
    EXPECT_EQ(run.finish(), 0) << run.error();
    EXPECT_NE(slurp(dir / "log.txt").find("application ready"), std::string::npos);
}

TEST_F(RunnerTest, StandardInputLinesForPlayedFramesOrBadLinesEndTheRunWithTwo) {
    struct Case { std::string lines, message; } cases[] = {
        // The sync is line 1: frame 10 is done once it is answered.
        {"10 tap 1 1", "standard input:2: frame 10 is already played (the run is at frame 11)"},
        {"# a comment\n\n3 tap 1 1", "standard input:4: frame 3 is already played (the run is at frame 11)"},
        {"12 jump", "standard input:2: unknown command 'jump'"},
    };
    for (const Case& c : cases) {
        e2e::RunnerSession run(dir, {"--storage", (dir / "storage").string(), "--log", "log.txt"});
        ASSERT_TRUE(run.sync(10)) << run.error();
        ASSERT_TRUE(run.send(c.lines));
        EXPECT_EQ(run.finish(), 2) << c.lines;
        EXPECT_NE(run.error().find("quenbrook: " + c.message), std::string::npos) << c.lines << run.error();
    }
}

// A full device: every output the run writes is reported with its file and reason, and
// the run fails.
TEST_F(RunnerTest, OutputsThatCannotBeWrittenFailTheRunWithTheirReason) {
    struct Case { std::string args, script, message; } cases[] = {
        {"--frames 2 --screenshot /dev/full", "", "cannot write the screenshot /dev/full: No space left on device"},
        {"", "1 screenshot /dev/full\n2 quit\n", "cannot write the screenshot /dev/full: No space left on device"},
        {"", "1 dump /dev/full\n2 quit\n", "cannot write the dump /dev/full: No space left on device"},
        {"--frames 2 --log /dev/full", "", "cannot write the log /dev/full: No space left on device"},
    };
    for (const Case& c : cases) {
        write("play.txt", c.script);
        const bool logged = c.args.find("--log") != std::string::npos;
        const Result r = run("--headless " + c.args + (c.script.empty() ? "" : " --script play.txt") +
                             (logged ? "" : " --log log.txt"));
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_NE(r.err.find("quenbrook: " + c.message), std::string::npos) << r.err;
    }
}

// A file cut short by a full disk never stands under the asked name: each output is
// written beside it and renamed into place only when whole, so an older file stays.
TEST_F(RunnerTest, OutputsCutShortLeaveNothingUnderTheirName) {
    write("shot.png", "an older picture");
    write("play.txt", "125 screenshot shot.png\n125 dump tree.txt\n126 quit\n");
    launcher = "trap '' XFSZ; ulimit -f 2;";  // 1 KiB a file: every output is larger
    const Result r = run("--headless --script play.txt --log log.txt --screenshot last.png");
    EXPECT_EQ(r.status, 1);
    for (const char* name : {"shot.png", "tree.txt", "log.txt", "last.png"})
        EXPECT_NE(r.err.find(std::string(name) + ": File too large"), std::string::npos) << name << "\n" << r.err;
    EXPECT_EQ(slurp(dir / "shot.png"), "an older picture");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"err.txt", "out.txt", "play.txt", "shot.png", "storage"}));
}

// SIGTERM and SIGINT end a run as a quit does, whether it has a window, runs headless on
// its own or waits for its next script line: the game shuts down, the log is written
// whole, and the status is 128 + the signal.
TEST_F(RunnerTest, StopSignalsEndAnyRunAsAQuitDoes) {
    struct Case { std::string args; int signal; } cases[] = {
        {"", SIGINT},
        {"--headless", SIGTERM},
        {"--headless", SIGINT},
    };
    for (const Case& c : cases) {
        // timeout sends the signal to the run and again to its group: twice is still a quit.
        launcher = "timeout --preserve-status -s " + std::to_string(c.signal) + " 4";
        const Result r = run(c.args + " --log log.txt");
        EXPECT_EQ(r.status, 128 + c.signal) << c.args << "\n" << r.err;
        // Only a run that went its normal way out puts its log under its name.
        const std::string log = slurp(dir / "log.txt");
        EXPECT_EQ(log.rfind("quenbrook: seed 7", 0), 0u) << c.args << "\n" << log;
        fs::remove(dir / "log.txt");
    }
    launcher.clear();

    // A run waiting for its next line of standard input stops at once too; the main menu
    // it showed is disposed on the way out.
    e2e::RunnerSession run(dir, {"--storage", (dir / "storage").string(), "--log", "log.txt"});
    ASSERT_TRUE(run.sync(130)) << run.error();
    run.signal(SIGTERM);
    EXPECT_EQ(run.finish(), 128 + SIGTERM) << run.error();
    EXPECT_NE(slurp(dir / "log.txt").find("[MainMenuScreen]- disposing"), std::string::npos) << slurp(dir / "log.txt");
}

// A sync answer that cannot reach the player (its end of the pipe closed, or no standard
// output at all) ends the run at once with status 1 and a line saying so, as an output
// that cannot be written does; the run still ends its own way, the log written whole. A
// closed standard output is never taken by a file the run opens (the log here).
TEST_F(RunnerTest, ASyncAnswerThatCannotBeWrittenEndsTheRunWithOne) {
    struct Case { std::string output, reason; } cases[] = {
        {"| true", "Broken pipe"},
        {">&-", "Bad file descriptor"},
    };
    for (const Case& c : cases) {
        fs::remove(dir / "log.txt");
        const std::string command = "(cd '" + dir.string() + "' && printf '30 sync\\n31 sync\\n' | " +
                                    "timeout 20 '" + std::string(QB_BUILD_DIR) + "/quenbrook' --headless --seed 7 " +
                                    "--storage storage --script - --log log.txt 2>err.txt; echo $? >status.txt) " +
                                    c.output;
        std::system(command.c_str());
        EXPECT_EQ(slurp(dir / "status.txt"), "1\n") << c.output << "\n" << slurp(dir / "err.txt");
        const std::string log = slurp(dir / "log.txt");
        EXPECT_EQ(log.rfind("quenbrook: seed 7", 0), 0u) << c.output << "\n" << slurp(dir / "err.txt");
        EXPECT_NE(log.find("cannot write the sync answer 30 to standard output: " + c.reason), std::string::npos)
            << c.output << "\n" << log;
        EXPECT_EQ(log.find("sync 30"), std::string::npos) << c.output;
        EXPECT_NE(slurp(dir / "err.txt").find("quenbrook: cannot write the sync answer 30"), std::string::npos)
            << c.output;
    }
}

// With --script - and no --frames, the end of the input ends the run as a quit does, once
// what was read is played: the game shuts down and the status is 0.
TEST_F(RunnerTest, TheEndOfALiveScriptWithoutFramesEndsTheRun) {
    struct Case { std::string lines, answered; } cases[] = {
        {"", ""},
        {"5 sync\n", "sync 5\n"},
        {"130 tap 10 10\n130 sync\n", "sync 130\n"},
    };
    launcher = "timeout 20";
    for (const Case& c : cases) {
        fs::remove(dir / "log.txt");
        write("in.txt", c.lines);
        const Result r = run("--headless --script - --log log.txt <in.txt");
        EXPECT_EQ(r.status, 0) << c.lines << r.err;
        EXPECT_EQ(r.out, c.answered) << c.lines;
        const std::string log = slurp(dir / "log.txt");
        EXPECT_EQ(log.find("script: the run ended before its last lines were played"), std::string::npos) << log;
        if (!c.answered.empty() && c.answered != "sync 5\n") {
            EXPECT_NE(log.find("[MainMenuScreen]- disposing"), std::string::npos) << log;
        }
    }
}

// A run killed (or crashed) in the middle leaves its log beside its name, as NAME.part,
// holding every line of the frames it finished: the log is written out once a frame.
TEST_F(RunnerTest, AKilledRunLeavesTheLogOfEveryFrameItFinished) {
    // The whole log of a run that goes its normal way, on a fresh save of its own.
    ASSERT_EQ(run("--headless --frames 200 --log whole.txt").status, 0);
    const std::string whole = slurp(dir / "whole.txt");
    struct Case { std::uint64_t frame; std::string line; } cases[] = {
        {0, "quenbrook: headless, 1136x768 pixels"},
        {1, "::[Main]- application ready"},
        {130, "[object MainMenuScreen] displayed"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir / "storage");
        fs::remove(dir / "log.txt.part");
        {
            e2e::RunnerSession session(dir, {"--storage", (dir / "storage").string(), "--log", "log.txt"});
            ASSERT_TRUE(session.sync(c.frame)) << session.error();
            session.signal(SIGKILL);
            EXPECT_EQ(session.finish(), 128 + SIGKILL) << c.frame;
        }
        EXPECT_FALSE(fs::exists(dir / "log.txt"));
        const std::string left = slurp(dir / "log.txt.part");
        EXPECT_NE(left.find(c.line), std::string::npos) << c.frame << "\n" << left;
        EXPECT_EQ(whole.rfind(left, 0), 0u) << "not the start of the whole run's log:\n" << left;
    }
}

// Without --seed each launch draws its own seed, and the log's first line names it so that
// the run can be played again; with --seed the run uses that one.
TEST_F(RunnerTest, EachLaunchDrawsItsSeedUnlessOneIsGiven) {
    seeded = false;
    std::vector<std::string> firstLines;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(run("--headless --frames 1 --log log.txt").status, 0);
        const std::string log = slurp(dir / "log.txt");
        firstLines.push_back(log.substr(0, log.find('\n')));
        EXPECT_EQ(firstLines.back().rfind("quenbrook: seed ", 0), 0u) << firstLines.back();
        EXPECT_NE(firstLines.back().find(" (drawn at launch; --seed "), std::string::npos) << firstLines.back();
    }
    EXPECT_NE(firstLines[0], firstLines[1]);
    ASSERT_EQ(run("--headless --frames 1 --seed 12345 --log log.txt").status, 0);
    const std::string log = slurp(dir / "log.txt");
    EXPECT_EQ(log.substr(0, log.find('\n')), "quenbrook: seed 12345 (--seed)");
}

TEST_F(RunnerTest, StorageFolderIsCreated) {
    ASSERT_EQ(run("--headless --seed 7 --frames 1 --storage new/save/here", false).status, 0);
    EXPECT_TRUE(fs::is_directory(dir / "new" / "save" / "here"));
}

}  // namespace

namespace {

// The runner in this process, so that the test can play the game's part through the
// Platform it is handed.
int runHere(const std::vector<std::string>& args, const host::Runner::Start& start,
            const host::ProgramInfo& program = {.name = "runnertest", .title = "Runner test", .storageOwner = "test",
                                                .storageApplication = "runner"}) {
    std::vector<const char*> argv{"runnertest"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    return host::Runner::run(int(argv.size()), argv.data(), program, start);
}

}  // namespace

// A dump shows what the player sees above the game too: the host's overlay (the splash)
// and the advert placeholders, each under its own root after the game's stage.
TEST_F(RunnerTest, DumpWritesTheHostOverlayAndTheAdvertsAfterTheStage) {
    write("play.txt", "2 dump " + (dir / "tree.txt").string() + "\n3 quit\n");
    const int status = runHere({"--headless", "--seed", "7", "--storage", (dir / "storage").string(), "--script",
                                (dir / "play.txt").string(), "--log", (dir / "log.txt").string(), "--size",
                                "640x480"},
                               [](host::Platform& platform) {
                                   auto splash = std::make_shared<display::Quad>(640, 480, 0x102030);
                                   splash->setName("splash");
                                   platform.overlay->addChild(splash);
                                   platform.ads.showBanner(ads::AdNetwork::kBottomRight);
                               });
    ASSERT_EQ(status, 0) << slurp(dir / "log.txt");
    std::ifstream in(dir / "tree.txt");
    std::vector<std::string> roots;
    std::string line, all;
    while (std::getline(in, line)) {
        all += line + "\n";
        if (line.rfind("Stage ", 0) == 0) roots.push_back(line.substr(0, line.find(" x=")));
    }
    EXPECT_EQ(roots, (std::vector<std::string>{"Stage name=\"\"", "Stage name=\"hostOverlay\"",
                                               "Stage name=\"advertOverlay\""}))
        << all;
    EXPECT_NE(all.find("  Quad name=\"splash\" x=0 y=0 w=640 h=480 visible=1 touchable=1"), std::string::npos) << all;
    EXPECT_NE(all.find("Sprite name=\"adBanner\""), std::string::npos) << all;
}

// What the program is comes from its main(): the runner names itself, keeps its storage
// and counts its frames as it is told, and the game's own main() tells it the game's.
TEST_F(RunnerTest, TheProgramsNameStorageAndFrameRateComeFromItsMain) {
    const fs::path home = dir / "home";
    const char* oldHome = std::getenv("XDG_DATA_HOME");
    const std::string keptHome = oldHome ? oldHome : "";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    int fps = 0;
    fs::path storage;
    const int status = runHere({"--headless", "--seed", "7", "--frames", "1", "--log", (dir / "log.txt").string()},
                               [&](host::Platform& platform) {
                                   fps = platform.clock.fps();
                                   storage = platform.host.storageDirectory();
                               },
                               {.name = "other", .title = "Other", .storageOwner = "maker",
                                .storageApplication = "other", .fps = 30});
    if (oldHome) ::setenv("XDG_DATA_HOME", keptHome.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(status, 0);
    EXPECT_EQ(fps, 30);
    EXPECT_EQ(fs::canonical(storage), fs::canonical(home / "maker" / "other"));
    const std::string log = slurp(dir / "log.txt");
    EXPECT_EQ(log.rfind("other: seed 7 (--seed)\nother: headless, 1136x768 pixels, 30 fps", 0), 0u) << log;

    // The game's executable: its per-user folder and its name.
    launcher = "XDG_DATA_HOME='" + home.string() + "'";
    ASSERT_EQ(run("--headless --seed 7 --frames 1", false).status, 0);
    EXPECT_TRUE(fs::is_directory(home / "tarnkit" / "quenbrook"));
    EXPECT_EQ(run("--help", false).out.rfind("usage: quenbrook ", 0), 0u);
}
