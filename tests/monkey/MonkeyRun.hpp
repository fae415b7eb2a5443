// Long random play on the built game, aimed at one target (a story part or the arcade):
// sessions of the game, each launched on the same storage, steered to the target as a
// player would go there (the map, the part's button; ARCADE), then random input in
// stretches: pulls and taps on the play, the panels' buttons, and now and then anything
// anywhere (menus, the map, the settings, the credits), BACK, the focus lost and given
// back. Each frame of a stretch is waited for on its own, so a frame that takes over a
// second of wall time is seen. At a session's end its log must hold no error line, its
// standard error no sanitizer report, and the game must have ended as asked.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/crashsave/ChildProcess.hpp"
#include "tests/e2e/ArcadePlayer.hpp"
#include "tests/e2e/ErrorLines.hpp"
#include "tests/e2e/RunnerSession.hpp"
#include "tests/e2e/StoryRoute.hpp"
#include "tests/monkey/RandomInput.hpp"
#include "tests/monkey/Targets.hpp"

namespace monkey {

namespace fs = std::filesystem;
using e2e::RunnerSession;
using e2e::ScreenSize;

struct Figures {
    std::uint64_t frames = 0;
    int sessions = 0;
    int entries = 0;          // times the target was reached
    double slowestFrame = 0;  // seconds of wall time
    std::vector<std::string> errors;
    std::string lastMiss;  // why the target was last not reached
};

class MonkeyRun {
public:
    static constexpr int kStretch = 120;       // frames of random input between two looks
    // A frame that takes longer is a fault; the sanitizers' own work makes every frame
    // several times slower.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr double kHangSeconds = 4;
#else
    static constexpr double kHangSeconds = 1;
#endif

    // Called after every frame of the play, with the session and its frame.
    using FrameHook = std::function<void(RunnerSession&, std::uint64_t frame)>;

    // Aims at `targets` in turn, `framesEach` frames of a session each.
    MonkeyRun(fs::path dir, fs::path storage, std::vector<Target> targets, std::uint64_t framesEach, std::uint64_t seed,
              ScreenSize screen)
        : dir_(std::move(dir)),
          storage_(std::move(storage)),
          targets_(std::move(targets)),
          framesEach_(std::max<std::uint64_t>(framesEach, 1)),
          random_(seed),
          screen_(screen) {}

    // A run that needs no frame timed on its own (the soak) waits for each stretch only,
    // which goes faster; a stretch that took over kHangSeconds a frame is still a fault.
    void waitEachFrame(bool each) { frameByFrame_ = each; }

    // Plays `frames` frames in sessions of up to `session` frames (one session when
    // `session` is 0).
    Figures play(std::uint64_t frames, std::uint64_t session, const FrameHook& hook = {}) {
        while (figures_.frames < frames && figures_.errors.size() < 10) {
            const std::uint64_t left = frames - figures_.frames;
            playSession(session ? std::min(session, left) : left, hook);
        }
        return figures_;
    }

private:
    void error(const std::string& what) {
        figures_.errors.push_back(target().name() + " session " + std::to_string(figures_.sessions) + " (--seed " +
                                  std::to_string(gameSeed_) + ", input seed " + std::to_string(inputSeed_) +
                                  ") at frame " + std::to_string(at_) + ": " + what);
    }

    // Times a call on the run: a frame it played that took over kHangSeconds is a fault
    // (a call that plays many frames is allowed that much for each). Wall time on a busy
    // machine also counts the time the game waited for a processor, so a frame is held
    // to be slow only when the game also worked through most of that time.
    template <class Call>
    bool timed(RunnerSession& run, Call call) {
        const std::uint64_t before = run.frame();
        const pid_t game = crashsave::childProcess();
        const double cpuFrom = crashsave::cpuSeconds(game);
        const auto from = std::chrono::steady_clock::now();
        const bool ok = call();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        const double worked = crashsave::cpuSeconds(game) - cpuFrom;
        const std::uint64_t frames = std::max<std::uint64_t>(run.frame() - std::min(before, run.frame()), 1);
        if (frames == 1) figures_.slowestFrame = std::max(figures_.slowestFrame, seconds);
        const double allowed = kHangSeconds * double(frames);
        if (seconds > allowed && worked > allowed / 2)
            error("a frame took over " + std::to_string(int(kHangSeconds)) + " s (" + std::to_string(seconds) +
                  " s for " + std::to_string(frames) + " frames, " + std::to_string(worked) + " s of it working)");
        return ok;
    }

    // Until a chapter is built, a tap on its part's button on the map writes an error line
    // and keeps the map, as the game means it to.
    static bool ofUnbuiltChapter(const std::string& line) {
        const std::string mark = "no part class for chapter ";
        const auto at = line.find(mark);
        if (at == std::string::npos) return false;
        const int chapter = std::atoi(line.c_str() + at + mark.size());
        for (const Chapter& c : kBuiltChapters)
            if (c.index == chapter) return false;
        return true;
    }

    void playSession(std::uint64_t length, const FrameHook& hook) {
        ++figures_.sessions;
        gameSeed_ = random_() % 1000000;
        inputSeed_ = random_();
        RandomInput input(inputSeed_);
        RunnerSession run(dir_, {"--storage", storage_.string(), "--seed", std::to_string(gameSeed_), "--size",
                                 std::to_string(screen_.width) + "x" + std::to_string(screen_.height), "--frames",
                                 std::to_string(length + 100000)});
        e2e::StoryRoute route(run, screen_);
        bool ended = false;
        at_ = 0;
        while (at_ < length && !ended) {
            e2e::Dump d("");
            const auto look = [&] { return (d = run.look(run.frame())).has("ApplicationRoot"); };
            if (run.frame() == 0) look();  // the start-up comes before the first frame
            else timed(run, look);
            if (!d.has("ApplicationRoot")) {
                ended = true;
                break;
            }
            const std::uint64_t from = run.frame();
            const std::string lines = stretch(d, input, run, route, from);
            if (run.frame() != from) {  // steering went on by itself
                at_ = run.frame();
                continue;
            }
            // Each frame's lines go before its sync: a run plays on by itself up to the
            // last frame it has a line for.
            const std::uint64_t to = std::min(from + kStretch, length);
            std::istringstream pending(lines);
            std::string line;
            bool held = bool(std::getline(pending, line));
            // Waited for frame by frame, or (when frames need not be timed one by one) at
            // the stretch's end only.
            const std::uint64_t step = frameByFrame_ ? 1 : to - from;
            for (std::uint64_t f = from + step - 1; f < to && !ended; f += step) {
                for (; held && std::stoull(line) <= f; held = bool(std::getline(pending, line))) run.send(line);
                ended = !timed(run, [&] { return run.sync(f); });
                if (!ended && hook) hook(run, f);
            }
            at_ = run.frame();
        }
        const std::uint64_t played = run.frame();
        const int status = run.finish(played);
        figures_.frames += played;
        const std::string log = e2e::slurp(dir_ / "runner-err.txt");
        if (ended)
            error("the run ended by itself (status " + std::to_string(status) + "): " +
                  log.substr(log.size() > 600 ? log.size() - 600 : 0));
        else if (status != 0) error("the run ended with status " + std::to_string(status));
        for (const std::string& line : e2e::errorLines(log))
            if (!ofUnbuiltChapter(line)) error(line);
        for (const char* report : {"Sanitizer", "runtime error"})
            if (log.find(report) != std::string::npos) error(log.substr(log.find(report), 2000));
    }

    // What the next stretch does, from the frame `d` shows: script lines from `from` on, or
    // a way to the target walked at once (the run's frame has moved on then).
    std::string stretch(const e2e::Dump& d, RandomInput& input, RunnerSession& run, e2e::StoryRoute& route,
                        std::uint64_t from) {
        const std::uint64_t to = from + kStretch;
        const bool onMenu = d.has("MainMenuScreen");
        const Target aim = target();
        const bool inTarget = d.has(aim.shownAs());
        // BACK on a screen that goes back (never on the menu, where it ends the game, nor
        // before the first screen): now and then on the target, the more often the longer
        // the play has been away from the target, the menu and the map.
        const bool backs = !onMenu && (d.has("MapScreen") || d.has("ClassicGameScreen") ||
                                       d.has("ArcadeGameScreen") || d.has("EndGameStoryScreen"));
        lost_ = inTarget || onMenu || d.has("MapScreen") ? 0 : lost_ + 1;
        // Long away, a panel's quit is the way out.
        const e2e::Shown* quit = d.find("Button", "quit");
        if (lost_ >= 2 && d.shown(quit)) {
            run.tap(from, quit);
            return input.anything(from + 1, to, screen_.width, screen_.height, Mix{.tap = 1, .minGap = 20, .maxGap = 60});
        }
        std::string lines;
        if (backs && input.between(0, 99) < (inTarget ? 3 : std::min(90, 10 + 20 * lost_)))
            lines += std::to_string(from) + " key back\n";
        if (inTarget) {
            const Mix play{.tap = 30, .drag = 60, .back = 0, .focus = 2, .minGap = 3, .maxGap = 30};
            return lines + input.anything(from + 1, to, screen_.width, screen_.height, play);
        }
        const Mix wander{.tap = 70, .drag = 20, .back = 0, .focus = 4, .minGap = 5, .maxGap = 40};
        if (input.between(0, 99) < 20 || !(onMenu || d.has("MapScreen")))
            return lines + input.anything(from + 1, to, screen_.width, screen_.height, wander);
        // Steered to the target from the menu or the map.
        bool reached = false;
        if (aim.arcade()) {
            bool advert = false, tutorial = false, loader = false;
            // The helper waits for the advert the first ARCADE brings; a later one may come
            // without it.
            reached = onMenu && timed(run, [&] {
                          return e2e::openArcade(run, advert, tutorial, loader, screen_).has("ArcadeGameScreen") ||
                                 run.look(run.frame()).has("ArcadeGameScreen");
                      });
            if (!reached) route.why = "ARCADE did not bring the arcade";
        } else if (d.has("MapScreen") && e2e::storymap::shownIsland(d, screen_.width) != aim.chapter) {
            swipeToward(run, d);
        } else {
            reached = timed(run, [&] { return route.openPart(aim.chapter, aim.part); });
        }
        if (reached) ++figures_.entries;
        else figures_.lastMiss = route.why + "\n" + route.detail;
        if (run.frame() == from) return input.anything(from + 1, to, screen_.width, screen_.height, wander);
        return {};
    }

    const Target& target() const { return targets_[std::size_t(at_ / framesEach_) % targets_.size()]; }

    // Swipes the map one island toward the target's, along the top of the island shown:
    // lower down, its part buttons can lie where a swipe would begin (one begun on a
    // button slides back).
    void swipeToward(RunnerSession& run, const e2e::Dump& map) {
        const int shown = e2e::storymap::shownIsland(map, screen_.width);
        const e2e::Shown* land = shown < 0 ? nullptr : e2e::storymap::island(map, shown);
        if (!land) return;
        const double y = land->y + land->h * 0.05, w = screen_.width;
        const bool right = shown < target().chapter;
        timed(run, [&] { return run.drag(run.frame(), right ? w * 0.8 : w * 0.2, y, right ? w * 0.2 : w * 0.8, y, 10); });
        timed(run, [&] { return run.sync(run.frame() + 90); });  // the slide is over by then
    }

    fs::path dir_, storage_;
    std::vector<Target> targets_;
    std::uint64_t framesEach_;
    std::mt19937_64 random_;
    ScreenSize screen_;
    std::uint64_t gameSeed_ = 0, inputSeed_ = 0, at_ = 0;
    int lost_ = 0;  // stretches in a row away from the target, the menu and the map
    bool frameByFrame_ = true;
    Figures figures_;
};

}  // namespace monkey
