// A save the storage refuses, in the middle of a run: a full storage (its journal can go
// nowhere but /dev/full, which answers every write with "no space left") and a read-only
// one (no file can be made there and the save is write-protected). The completed part's
// save writes its error lines and no "game saved", the file keeps what it held, and the
// game plays on. The run does not have the powers of root, which would write anyway.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "tests/crashsave/ChapterAPlay.hpp"
#include "tests/e2e/ErrorLines.hpp"

namespace {

using namespace crashsave;

constexpr uid_t kNobody = 65534;

struct Refusal {
    const char* name;
    std::function<void(const fs::path& storage)> refuse;
};

const Refusal kRefusals[] = {
    {"full",
     [](const fs::path& storage) {
         fs::create_symlink("/dev/full", storage / (AccountProxy::DATABASE_FILE + "-journal"));
         fs::permissions(storage, fs::perms(0555));
     }},
    {"read-only",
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
            if (::seteuid(kNobody) != 0) return nullptr;
        }
        auto run = std::make_unique<RunnerSession>(dir, sessionFlags(storage));
        if (root && ::seteuid(0) != 0) return nullptr;
        return run;
    }
};

TEST_P(RefusedSave, TheCompletionsSaveSaysItFailedKeepsTheFileAndPlayGoesOn) {
    ASSERT_TRUE(prepareSave(dir, storage, 0));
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

    const std::string before = e2e::slurp(save);
    GetParam().refuse(storage);
    const Dump panel = run->look(*end + 60);
    fs::permissions(storage, fs::perms(0777));
    EXPECT_TRUE(completedPanelUp(panel)) << run->lastDump();

    // The game plays on: the panel's quit leads to the main menu, and the run ends as asked.
    const Shown* quit = panel.inside(panel.find("PausePanelVC")).find("Button", "quit");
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
    EXPECT_EQ(e2e::slurp(save), before) << "the save was changed";
    const SaveState s = SaveFile(storage).state(dir / "scratch");
    EXPECT_EQ(s.integrity, "ok");
    EXPECT_EQ(s.progress, (Progress{{"partA1"}, {}}));
}

INSTANTIATE_TEST_SUITE_P(Storages, RefusedSave, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name) == "full" ? "Full" : "ReadOnly"; });

}  // namespace
