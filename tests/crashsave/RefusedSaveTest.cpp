// A save the storage refuses, in the middle of a run: a storage that lets no file grow
// (the limit on file sizes falls below the far end of the save, where its row lies, as on
// a full disk: the journal is written, the database's write fails), one where the journal
// cannot be made (its name is taken by a link, which the database never follows), and a
// read-only one (no file can be made there and the save is write-protected). The completed
// part's save writes its error lines and no "game saved", the save keeps what it held (as
// the next start reads it), and the game plays on. The run does not have the powers of root, which would write anyway.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "data/account/DBCommands.hpp"
#include "tests/crashsave/ChapterAPlay.hpp"
#include "tests/crashsave/ChildProcess.hpp"
#include "tests/e2e/ErrorLines.hpp"

namespace {

using namespace crashsave;

constexpr uid_t kNobody = 65534;

// Files the run writes may grow to this size; the save is made larger, its row beyond.
constexpr rlim_t kFileLimit = 256 * 1024;

struct Refusal {
    const char* name;
    std::function<void(const fs::path& storage)> refuse;
};

const Refusal kRefusals[] = {
    {"Full",
     [](const fs::path&) {
         const rlimit limit{kFileLimit, kFileLimit};
         const pid_t game = crashsave::childProcess();
         ASSERT_GT(game, 0);
         // Another user's limits are set by that user (root's power to do it may be withheld).
         const bool root = ::getuid() == 0;
         ASSERT_TRUE(!root || ::setresuid(kNobody, kNobody, 0) == 0);
         const int set = ::prlimit(game, RLIMIT_FSIZE, &limit, nullptr);
         const int error = errno;
         ASSERT_TRUE(!root || ::setresuid(0, 0, 0) == 0);
         ASSERT_EQ(set, 0) << std::strerror(error);
     }},
    {"NoJournal",
     [](const fs::path& storage) {
         fs::create_symlink("/dev/full", storage / (AccountProxy::DATABASE_FILE + "-journal"));
         fs::permissions(storage, fs::perms(0555));
     }},
    {"ReadOnly",
     [](const fs::path& storage) {
         fs::permissions(storage / AccountProxy::DATABASE_FILE, fs::perms(0444));
         fs::permissions(storage, fs::perms(0555));
     }},
};

class RefusedSave : public e2e::Game, public ::testing::WithParamInterface<Refusal> {
protected:
    // The game started without root's powers: as nobody, when the test runs as root.
    std::unique_ptr<RunnerSession> startUnprivileged(const fs::path& storage) {
        const bool root = ::geteuid() == 0;
        if (root) {
            for (const fs::path& p : {dir, storage}) fs::permissions(p, fs::perms(0777));
            fs::permissions(storage / AccountProxy::DATABASE_FILE, fs::perms(0666));
            fs::remove(dir / "runner-err.txt");  // made again by the run
            // Real and effective ids both, so the run is an ordinary process (one whose ids
            // differ cannot be looked into, which the leak checker needs); the saved id
            // lets this process be root again.
            if (::setresuid(kNobody, kNobody, 0) != 0) return nullptr;
        }
        auto run = std::make_unique<RunnerSession>(dir, sessionFlags(storage));
        if (root && ::setresuid(0, 0, 0) != 0) return nullptr;
        return run;
    }
};

TEST_P(RefusedSave, TheCompletionsSaveSaysItFailedKeepsTheFileAndPlayGoesOn) {
    ASSERT_TRUE(prepareSave(dir, storage, 0));
    // The row moved to the far end of a larger file: a table of filler comes first.
    const SaveFile file(storage);
    for (const std::string& sql : {std::string("CREATE TABLE filler (b BLOB)"),
                                   "INSERT INTO filler VALUES (zeroblob(" + std::to_string(2 * kFileLimit) + "))",
                                   std::string("ALTER TABLE usermapdata RENAME TO earlier"), DBCommands::CREATE_MAP_DATABASE,
                                   std::string("INSERT INTO usermapdata SELECT * FROM earlier"),
                                   std::string("DROP TABLE earlier")})
        ASSERT_TRUE(file.write(sql)) << sql;
    ASSERT_GT(fs::file_size(save), 2 * kFileLimit);
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the run
    std::string why;
    const auto layout = readLayout(dir / "layout", why);
    ASSERT_TRUE(layout) << why;
    auto run = startUnprivileged(storage);
    ASSERT_TRUE(run) << "cannot start the game as nobody";
    ASSERT_TRUE(openPart(*run, *layout, 0, why)) << why;
    const auto end = playToTheLastFrame(*run);
    ASSERT_TRUE(end) << run->lastDump();
    const Hud hud = Hud::of(Dump(run->lastDump()));
    ASSERT_GE(hud.score, hud.goal) << "the test player lost the part";

    const SaveState before = SaveFile(storage).state(dir / "scratch");
    GetParam().refuse(storage);
    const Dump panel = run->look(*end + 60);
    fs::permissions(storage, fs::perms(0777));
    EXPECT_TRUE(completedPanelUp(panel)) << run->lastDump();

    // The game plays on: the panel's quit leads to the main menu, and the run ends as asked.
    const Dump buttons = panel.inside(panel.find("PausePanelVC"));  // held while its objects are read
    const Shown* quit = buttons.find("Button", "quit");
    ASSERT_TRUE(quit && quit->visible) << run->lastDump();
    run->tap(*end + 61, quit);
    bool menu = false;
    for (std::uint64_t f = *end + 70; f < *end + 400 && !menu; f += 10) menu = run->look(f).has("MainMenuScreen");
    EXPECT_TRUE(menu) << run->lastDump();
    EXPECT_EQ(run->finish(run->frame()), 0) << run->error();

    const std::string log = e2e::slurp(dir / "runner-err.txt");
    EXPECT_EQ(log.find("game saved"), std::string::npos) << log;
    const auto errors = e2e::errorLines(log);
    ASSERT_EQ(errors.size(), 2u) << log;
    EXPECT_EQ(errors[0].rfind("Error message: ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("Details: ", 0), 0u) << errors[1];
    // What the next start reads (a write cut short is rolled back from its journal) is
    // what the save held.
    const SaveState after = SaveFile(storage).state(dir / "scratch");
    EXPECT_EQ(after.integrity, "ok");
    EXPECT_TRUE(after.decodeError.empty()) << after.decodeError;
    EXPECT_EQ(after.progress, before.progress) << "opened " << names(after.progress.opened);
    EXPECT_EQ(before.progress, (Progress{{"partA1"}, {}}));

    // Once the storage takes writes again, the next start finds it whole.
    const fs::path link = storage / (AccountProxy::DATABASE_FILE + "-journal");
    if (fs::is_symlink(link)) fs::remove(link);
    RunnerSession next(dir, sessionFlags(storage));
    EXPECT_TRUE(next.look(kMenuFrame).has("MainMenuScreen")) << next.error();
    EXPECT_EQ(next.finish(kMenuFrame + 1), 0);
    const std::string restart = e2e::slurp(dir / "runner-err.txt");
    EXPECT_EQ(e2e::errorLines(restart), std::vector<std::string>{});
    EXPECT_NE(restart.find("Game loaded"), std::string::npos) << restart;
}

INSTANTIATE_TEST_SUITE_P(Storages, RefusedSave, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
