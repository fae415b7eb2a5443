// The save survives the game being killed (SIGKILL: nothing of the game runs after it) at
// any instant: in its start-up, while a first run creates the save, while a start rolls
// back a write cut short, and while a completed part is saved. Each run is killed at a
// seeded instant and the game is started again on the same storage; every time the
// database passes SQLite's integrity check, the game starts, and the progress is the one
// before the run or the one the run's save wrote, whole: never older than the last save
// the log reported done (the log goes to standard error, written line by line, so what it
// says reaches the file before the kill).
//
// Four storages go side by side, each a chain of chapter A's first parts completed one
// after the other, then started afresh.
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>

#include "tests/crashsave/ChapterAPlay.hpp"
#include "tests/e2e/ErrorLines.hpp"

namespace {

using namespace crashsave;
using Clock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kRuns = 48;  // frames cost several times more there
#else
constexpr int kRuns = 208;
#endif
constexpr int kStorages = 4;
constexpr int kChain = 4;  // parts A1 to A4 completed in turn, then a fresh save
const std::string kSaved = "::[AccountProxy]- game saved";
const std::string kFirstSaved = "first game user data has been SAVED";

struct Tally {
    int runs = 0, saveRuns = 0, wonParts = 0, startKills = 0, firstRunKills = 0, savesTaken = 0, savesCutShort = 0,
        hotJournals = 0;
    std::vector<std::string> faults;

    void add(const Tally& t) {
        runs += t.runs, saveRuns += t.saveRuns, wonParts += t.wonParts, startKills += t.startKills, firstRunKills += t.firstRunKills;
        savesTaken += t.savesTaken, savesCutShort += t.savesCutShort, hotJournals += t.hotJournals;
        faults.insert(faults.end(), t.faults.begin(), t.faults.end());
    }
};

// Sleeps for a seeded share of `window`.
void sleepFor(std::mt19937_64& random, double window) {
    const double seconds = std::uniform_real_distribution<double>(0, window)(random);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

class Storage {
public:
    Storage(fs::path dir, std::uint64_t seed, const Layout& layout, double startSeconds)
        : dir_(std::move(dir)), random_(seed), layout_(layout), startWindow_(startSeconds * 1.2) {
        fs::create_directories(dir_);
    }

    Tally play(int runs) {
        while (tally_.runs < runs && tally_.faults.size() < 5) {
            if (!chainStarted_) startChain();
            int part = 0;
            while (part < kChain && known_.completed.count(partName(part))) ++part;
            if (part == kChain) {
                chainStarted_ = false;
                continue;
            }
            saveRun(part);
            for (int k = 2 + int(random_() % 5); k > 0; --k) startKill();
        }
        cleanStart();
        return tally_;
    }

private:
    static std::string partName(int part) { return "partA" + std::to_string(part + 1); }
    std::string log() const { return e2e::slurp(dir_ / "runner-err.txt"); }
    void fault(const std::string& what) { tally_.faults.push_back(dir_.filename().string() + " run " + std::to_string(tally_.runs) + ": " + what); }

    // A fresh storage, killed in its first start-ups, then started whole and given the
    // progress of a player who has seen the tutorial.
    void startChain() {
        fs::remove_all(storage_);
        fs::create_directories(storage_);
        for (int k = 1 + int(random_() % 3); k > 0; --k) {
            kill(startWindow_);
            ++tally_.firstRunKills;
            const SaveState s = SaveFile(storage_).state(dir_ / "scratch");
            if (s.file && s.integrity != "ok") fault("a first run left a damaged file: " + s.integrity);
            if (log().find(kFirstSaved) != std::string::npos && !s.row) fault("the first run's row was lost");
            if (s.row && !(s.decodeError.empty() && s.progress == Progress{{"partA1"}, {}}))
                fault("a first run left another progress: " + names(s.progress.opened) + " " + s.decodeError);
        }
        if (!prepareSave(dir_, storage_, 0)) fault("the game did not start on its storage: " + log());
        checkStartLog(log());
        known_ = Progress{{"partA1"}, {}};
        chainStarted_ = true;
    }

    // Launches the game and kills it after a seeded share of `window` seconds.
    void kill(double window) {
        RunnerSession run(dir_, flags());
        run.send("400 quit");
        sleepFor(random_, window);
        run.signal(SIGKILL);
        run.finish();
        ++tally_.runs;
    }

    void startKill() {
        kill(startWindow_);
        ++tally_.startKills;
        check(known_, known_);
    }

    // Plays the part to the frame before its end, lets it go on and kills it at a seeded
    // instant of the time a save takes (measured on the first save, whose run is killed
    // only once the log says it is done). A won part is saved in that frame's pass.
    void saveRun(int part) {
        RunnerSession run(dir_, flags());
        std::string why;
        ++tally_.runs;
        ++tally_.saveRuns;
        if (!openPart(run, layout_, part, why)) return fault(why);
        checkStartLog(log());
        const auto end = playToTheLastFrame(run);
        if (!end) fault("A" + std::to_string(part + 1) + " did not play to its end: " + run.lastDump());
        const Hud hud = Hud::of(Dump(run.lastDump()));
        const bool won = end && hud.score >= hud.goal;
        run.send(std::to_string(end.value_or(run.frame()) + 60) + " dump late.txt");
        if (won && saveWindow_ <= 0) {
            const auto from = Clock::now();
            while (log().find(kSaved) == std::string::npos && Clock::now() - from < std::chrono::seconds(20))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            saveWindow_ = std::max(0.005, 1.5 * std::chrono::duration<double>(Clock::now() - from).count());
        } else {
            sleepFor(random_, std::max(saveWindow_, 0.005));
        }
        run.signal(SIGKILL);
        run.finish();
        if (won) ++tally_.wonParts;
        Progress advanced = known_;
        advanced.completed.insert(partName(part));
        advanced.opened.insert(partName(part + 1));
        check(known_, advanced);
    }

    // Each launch its own seed: a part the test player lost is played another way next time.
    // The last run's log goes first: a run killed before it made its own leaves none.
    std::vector<std::string> flags() {
        fs::remove(dir_ / "runner-err.txt");
        auto f = sessionFlags(storage_);
        f.insert(f.end(), {"--seed", std::to_string(random_() % 1000000)});
        return f;
    }

    // The storage after a run: whole, and holding the progress before it or the one its
    // save wrote (which the log's "game saved" makes certain).
    void check(const Progress& before, const Progress& after) {
        const SaveState s = SaveFile(storage_).state(dir_ / "scratch");
        if (s.hotJournal) ++tally_.hotJournals;
        if (!s.file || !s.row) return fault("the save or its row has gone");
        if (s.integrity != "ok") return fault("integrity check: " + s.integrity);
        if (!s.decodeError.empty()) return fault("the progress does not read whole: " + s.decodeError);
        const bool saved = !(after == before) && log().find(kSaved) != std::string::npos;
        if (s.progress == after && !(after == before)) {
            ++tally_.savesTaken;
            known_ = after;
        } else if (s.progress == before) {
            if (saved) return fault("the log said the game was saved, the save holds the progress before it");
            if (!(after == before)) ++tally_.savesCutShort;
        } else {
            fault("the progress is neither the one before the run nor the saved one: opened " +
                  names(s.progress.opened) + ", completed " + names(s.progress.completed));
        }
    }

    // A start after a kill: no fault in the log, and nothing found damaged.
    void checkStartLog(const std::string& text) {
        for (const std::string& line : e2e::errorLines(text)) fault("start-up: " + line);
        if (text.find("damaged") != std::string::npos || text.find("cannot be read") != std::string::npos)
            fault("the start found the save damaged:\n" + text);
    }

    // The game starts on what the last kill left and shows its menu.
    void cleanStart() {
        RunnerSession run(dir_, flags());
        if (!run.look(kMenuFrame).has("MainMenuScreen")) fault("no main menu after the last kill: " + run.error());
        if (run.finish(kMenuFrame + 1) != 0) fault("the last start did not end well: " + run.error());
        checkStartLog(log());
    }

    fs::path dir_;
    fs::path storage_ = dir_ / "storage";
    std::mt19937_64 random_;
    const Layout& layout_;
    double startWindow_;
    double saveWindow_ = 0;
    bool chainStarted_ = false;
    Progress known_;
    Tally tally_;
};

class KillTest : public e2e::Game {};

TEST_F(KillTest, TheSaveOutlivesKillsInStartUpFirstRunsRollBacksAndSaves) {
    const auto began = Clock::now();
    std::string why;
    const auto started = Clock::now();
    const auto layout = readLayout(dir / "layout", why);
    ASSERT_TRUE(layout) << why;
    const double startSeconds = std::chrono::duration<double>(Clock::now() - started).count() / 2;

    Tally total;
    std::mutex lock;
    std::vector<std::thread> storages;
    for (int s = 0; s < kStorages; ++s)
        storages.emplace_back([&, s] {
            Storage storage(dir / ("storage" + std::to_string(s)), 7000 + std::uint64_t(s), *layout, startSeconds);
            const Tally t = storage.play(kRuns / kStorages);
            std::lock_guard<std::mutex> hold(lock);
            total.add(t);
        });
    for (auto& t : storages) t.join();

    for (const std::string& f : total.faults) ADD_FAILURE() << f;
    EXPECT_GE(total.runs, kRuns);
    // The kills fell on both sides of the saves' ends, and some inside them.
    EXPECT_GT(total.savesTaken, 0);
    EXPECT_GT(total.savesCutShort, 0);
    std::printf("kill runs=%d save_runs=%d won_parts=%d start_kills=%d first_run_kills=%d saves_taken=%d saves_cut_short=%d "
                "hot_journals=%d seconds=%.0f\n",
                total.runs, total.saveRuns, total.wonParts, total.startKills, total.firstRunKills, total.savesTaken,
                total.savesCutShort, total.hotJournals,
                std::chrono::duration<double>(Clock::now() - began).count());
}

}  // namespace
