// The soak: two hours of game time (at 60 frames a second) in one run of the game, played
// headless as fast as it goes by the long random play, every built part and the arcade in
// turn, the whole round once every ten minutes. After each ten minutes it prints the
// game's resident memory over those ten minutes (the mean of a reading every 120 frames or
// so: one reading lands in a part, on a panel or halfway through a load, and those differ by
// a sixth), and last `soak_growth_pct`: how much the last ten minutes' figure is above the
// first's (target: under 1).
//
//     bench_soak [--minutes N] [--size WxH]      (build/release/bench_soak)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/crashsave/ChildProcess.hpp"
#include "tests/crashsave/SaveFile.hpp"
#include "tests/e2e/SavedProgress.hpp"
#include "tests/monkey/MonkeyRun.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kFps = 60;
constexpr std::uint64_t kTenMinutes = 10 * 60 * kFps;

// Resident memory of a process, in megabytes; -1 when it cannot be read.
double residentMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t minutes = 120;
    e2e::ScreenSize screen{568, 384};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--minutes")) minutes = std::strtoull(argv[i + 1], nullptr, 10);
        if (!std::strcmp(argv[i], "--size")) std::sscanf(argv[i + 1], "%dx%d", &screen.width, &screen.height);
    }
    if (minutes < 20 || minutes % 10 != 0) {
        std::fprintf(stderr, "bench_soak: --minutes takes a multiple of ten, at least 20\n");
        return 2;
    }
    const fs::path dir = fs::temp_directory_path() / ("qb_soak_" + std::to_string(::getpid()));
    const fs::path storage = dir / "storage";
    fs::remove_all(dir);
    fs::create_directories(storage);

    // A save with every built part open (each before the last completed), its tutorial seen.
    const auto targets = monkey::targets(true);
    const monkey::Target last = targets.back();
    if (e2e::RunnerSession(dir, {"--storage", storage.string()}).finish(2) != 0 ||
        !crashsave::SaveFile(storage).write("UPDATE usermapdata SET firstTuto = 0, firstArcadeTuto = 0, mapdata = x'" +
                                            e2e::progress::encodedHex(dir, e2e::progress::storyUpTo(last.chapter, last.part)) +
                                            "' WHERE id = 1")) {
        std::fprintf(stderr, "bench_soak: cannot prepare the save in %s\n", dir.c_str());
        return 1;
    }

    std::vector<double> rss;
    monkey::MonkeyRun run(dir, storage, targets, kTenMinutes / targets.size(), 20260101, screen);
    run.waitEachFrame(false);
    // A reading at the end of every stretch of play; frames the play walks through on its
    // way to a target come without a call, so a window closes on the first frame at or past
    // its end.
    std::uint64_t mark = kTenMinutes;
    double sum = 0;
    int readings = 0;
    const auto figures = run.play(minutes * 60 * kFps, 0, [&](e2e::RunnerSession&, std::uint64_t frame) {
        const double now = residentMb(crashsave::childProcess());
        if (now > 0) sum += now, ++readings;
        if (frame + 1 < mark) return;
        rss.push_back(readings ? sum / readings : -1);
        std::printf("soak minutes=%llu frame=%llu rss_mb=%.1f readings=%d\n",
                    static_cast<unsigned long long>(mark / (60 * kFps)), static_cast<unsigned long long>(frame + 1),
                    rss.back(), readings);
        std::fflush(stdout);
        sum = 0, readings = 0;
        mark += kTenMinutes;
    });
    for (const std::string& e : figures.errors) std::printf("soak error: %s\n", e.c_str());
    std::printf("soak frames=%llu errors=%zu entries=%d slowest_frame_ms=%.1f\n",
                static_cast<unsigned long long>(figures.frames), figures.errors.size(), figures.entries,
                figures.slowestFrame * 1000);
    fs::remove_all(dir);
    if (rss.size() < 2 || rss.front() <= 0) {
        std::printf("soak_growth_pct=unknown\n");
        return 1;
    }
    std::printf("soak_growth_pct=%.2f\n", (rss.back() - rss.front()) / rss.front() * 100);
    return figures.errors.empty() ? 0 : 1;
}
