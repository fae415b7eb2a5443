// The whole story played from a first run by the test player of the end-to-end tests, on
// one headless run of the built game: every part in map order, each opened from its button
// on the map (the map swiped to its island), played until it is completed (a failed part
// is played again with "repeat", up to ten tries), then left with "quit" for the main menu;
// after the last part the story end, tapped back to the main menu; then one arcade game
// played to game over.
//
//     playthrough [--size WxH] [--dir DIR] [--tries N] [--from PART]
//
// --from D1 starts from a save in which every part before D1 is completed.
//
// One line a part, `part=A1 tries=1 score=… goal=… frames=…`, the arcade's line, and last
// `playthrough parts=<n> tries=<n> frames=<n> seconds=<n>`. Exit status 0 when the whole
// story and the arcade game were played; 1, after a line saying where and why, when a part
// could not be opened or completed; 2 for bad arguments.
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tests/e2e/ArcadePlayer.hpp"
#include "tests/e2e/ErrorLines.hpp"
#include "tests/e2e/RunnerSession.hpp"
#include "tests/e2e/SavedProgress.hpp"
#include "tests/e2e/StoryMap.hpp"
#include "tests/e2e/StoryRoute.hpp"

namespace {

namespace fs = std::filesystem;
using e2e::Dump;
using e2e::StoryRoute;

struct Options {
    e2e::ScreenSize screen{568, 384};
    fs::path dir;
    int tries = 10;
    std::string from;  // "D1": the save starts with every part before it completed
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--size" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o.screen.width, &o.screen.height) != 2 || o.screen.width < 100 ||
                o.screen.height < 100)
                return false;
        } else if (arg == "--dir" && hasValue) {
            o.dir = argv[++i];
        } else if (arg == "--from" && hasValue) {
            o.from = argv[++i];
            if (o.from.size() < 2 || o.from[0] < 'A' || o.from[0] > 'F' || std::atoi(o.from.c_str() + 1) < 1) return false;
        } else if (arg == "--tries" && hasValue) {
            o.tries = std::atoi(argv[++i]);
            if (o.tries < 1) return false;
        } else {
            return false;
        }
    }
    return true;
}

// The chapter and part of a name such as "D1".
std::pair<int, int> partOf(const std::string& name) { return {name[0] - 'A', std::atoi(name.c_str() + 1) - 1}; }

// A save in which every part before `from` is completed and the first-play tutorial was
// seen: written by a first short run, then given that progress.
bool prepareSave(const Options& o) {
    std::ofstream(o.dir / "first-script.txt") << "2 quit\n";
    const std::string first = "cd '" + o.dir.string() + "' && '" + std::string(QB_BUILD_DIR) +
                              "/quenbrook' --headless --storage storage --script first-script.txt --log first-log.txt";
    if (std::system(first.c_str()) != 0) return false;
    const auto [chapter, part] = partOf(o.from);
    const std::string hex = e2e::progress::encodedHex(o.dir, e2e::progress::storyUpTo(chapter, part));
    if (hex.empty()) return false;
    sqlite3* db = nullptr;
    bool done = sqlite3_open((o.dir / "storage" / "tarnkit_quenbrook.db").c_str(), &db) == SQLITE_OK;
    const std::string update = "UPDATE usermapdata SET mapdata = x'" + hex + "', firstTuto = 0 WHERE id = 1";
    done = done && sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    // Kept for replaying the run: with session-script.txt it plays the same game again.
    std::error_code ignored;
    fs::copy_file(o.dir / "storage" / "tarnkit_quenbrook.db", o.dir / "start-save.db", fs::copy_options::overwrite_existing,
                  ignored);
    return done;
}

class Playthrough {
public:
    explicit Playthrough(const Options& o)
        : options_(o),
          run_(o.dir, {"--storage", (o.dir / "storage").string(), "--log", "log.txt", "--size",
                       std::to_string(o.screen.width) + "x" + std::to_string(o.screen.height)}),
          route_(run_, o.screen) {}

    int play() {
        const auto [fromChapter, fromPart] = options_.from.empty() ? std::pair{0, 0} : partOf(options_.from);
        for (int chapter = fromChapter; chapter < e2e::storymap::kChapters; ++chapter) {
            Dump map = route_.toIsland(route_.toMap(), chapter);
            const int parts = int(e2e::storymap::partButtons(map, chapter).size());
            if (parts == 0)
                return stop("island " + std::string(1, char('A' + chapter)) + " shows no part buttons (locked?)\n" +
                            route_.why);
            for (int part = chapter == fromChapter ? fromPart : 0; part < parts; ++part) {
                const int status = playPart(chapter, part, chapter == e2e::storymap::kChapters - 1 && part == parts - 1);
                if (status != 0) return status;
            }
        }
        if (!arcadeGame()) return 1;
        summary();
        return 0;
    }

private:
    // Opens the part from the map and plays it until it is completed, trying again with
    // "repeat" after a failure; then goes back to the main menu (the story end first, after
    // the last part).
    int playPart(int chapter, int part, bool last) {
        const std::string name = e2e::storymap::partName(chapter, part);
        if (!route_.openPart(chapter, part)) return stop(name + " could not be opened: " + route_.why);
        const e2e::PartOutcome out = route_.playUntilCompleted(options_.tries, [&](int play, const e2e::PartOutcome& failed) {
            std::cout << "# " << name << " try " << play << " failed: score " << failed.score << " of " << failed.goal
                      << " in " << failed.shots << " shots (tongue " << failed.tongueDuration << " frames, aim margin "
                      << failed.aimMargin << ")" << std::endl;
        });
        tries_ += out.plays;
        if (out.completed) {
            ++parts_;
            std::cout << "part=" << name << " tries=" << out.plays << " score=" << out.score << " goal=" << out.goal
                      << " frames=" << out.frames << std::endl;
            return last ? leaveStoryEnd(out) : (route_.tapPanel("quit") ? 0 : stop(name + ": " + route_.why));
        }
        if (!out.failed) return stop(name + " ended on neither panel " + route_.why);
        std::cout << "part=" << name << " tries=" << out.plays << " not completed" << std::endl;
        return stop(name + " was not completed in " + std::to_string(options_.tries) + " tries");
    }

    // The story end shows after the last part's first completion; a tap on it leads to
    // the main menu.
    int leaveStoryEnd(const e2e::PartOutcome& out) {
        if (!out.storyEnd) return stop("the last part's completion did not show the story end");
        const Dump end = route_.waitFor([](const Dump& d) { return StoryRoute::settled(d) && d.has("EndGameStoryScreen"); }, 600);
        if (!end.has("EndGameStoryScreen")) return stop("the story end did not settle");
        run_.tap(run_.frame(), options_.screen.width / 2.0, options_.screen.height / 2.0);
        const Dump menu = route_.waitFor([](const Dump& d) { return StoryRoute::settled(d) && d.has("MainMenuScreen"); }, 600);
        if (!menu.has("MainMenuScreen")) return stop("a tap on the story end did not lead to the main menu");
        std::cout << "story end: shown, and a tap returned to the main menu" << std::endl;
        return 0;
    }

    // ARCADE, its advert and tutorial, then catches until the score has grown and taps
    // past the flies until the lives are gone.
    bool arcadeGame() {
        route_.waitFor([](const Dump& d) { return StoryRoute::settled(d) && d.find("Button", "arcade"); }, 600);
        bool advert = false, tutorial = false, loader = false;
        const Dump game = e2e::openArcade(run_, advert, tutorial, loader, options_.screen);
        if (!game.has("ArcadeGameScreen")) return stop("the arcade did not open\n" + run_.lastDump()) == 0;
        const std::uint64_t start = run_.frame();
        e2e::ArcadePlayer player(run_, options_.screen);
        while (player.shots < 60 && player.turn(e2e::ArcadePlayer::Shot::Catch)) {
        }
        const int caught = player.shots;
        while (player.shots < caught + 200 && player.turn(e2e::ArcadePlayer::Shot::Scare)) {
        }
        const Dump over = player.last;
        const e2e::Shown* panel = over.find("ArcadePausePanelVC");
        if (!panel || !panel->visible) return stop("the arcade game did not end in game over") == 0;
        const Dump onPanel = over.inside(panel);
        const e2e::Shown* score = onPanel.find("TextField", "score");
        std::cout << "arcade score=" << (score ? score->text : "?") << " shots=" << player.shots
                  << " frames=" << run_.frame() - start << std::endl;
        return true;
    }
    int stop(const std::string& why) {
        std::cout << "playthrough stopped: " << why << std::endl;
        // What the run showed last, and the script that plays the same run again.
        std::ofstream(options_.dir / "stopped-dump.txt") << run_.lastDump();
        std::cout << "last frame: " << (options_.dir / "stopped-dump.txt").string()
                  << "; replay: " << (options_.dir / "session-script.txt").string() << std::endl;
        for (const std::string& line : e2e::errorLines(e2e::slurp(options_.dir / "log.txt")))
            std::cout << "log: " << line << std::endl;
        summary();
        return 1;
    }

    void summary() {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started_).count();
        std::cout << "playthrough parts=" << parts_ << " tries=" << tries_ << " frames=" << run_.frame()
                  << " seconds=" << seconds << std::endl;
    }

    Options options_;
    e2e::RunnerSession run_;
    StoryRoute route_;
    int parts_ = 0, tries_ = 0;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: playthrough [--size WxH] [--dir DIR] [--tries N] [--from PART]\n";
        return 2;
    }
    const bool ownDir = options.dir.empty();
    if (ownDir) options.dir = fs::temp_directory_path() / ("qb_playthrough_" + std::to_string(::getpid()));
    fs::remove_all(options.dir / "storage");
    fs::create_directories(options.dir / "storage");
    if (!options.from.empty() && !prepareSave(options)) {
        std::cerr << "playthrough: cannot prepare a save from " << options.from << "\n";
        return 2;
    }
    int status = 0;
    {
        Playthrough playthrough(options);
        status = playthrough.play();
    }
    if (ownDir && status == 0) fs::remove_all(options.dir);
    return status;
}
