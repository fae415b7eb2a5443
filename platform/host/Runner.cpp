#include "platform/host/Runner.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <iostream>
#include <optional>

#include "platform/host/CommandLine.hpp"
#include "platform/host/FrameLoop.hpp"
#include "platform/host/LiveScript.hpp"
#include "platform/host/LogFile.hpp"
#include "platform/host/ScriptList.hpp"
#include "platform/host/ScriptReader.hpp"
#include "platform/host/StopSignals.hpp"
#include "platform/host/StorageDirectory.hpp"

namespace host {

namespace {

constexpr int usageStatus = 2;

int usage(const ProgramInfo& program, const std::string& message) {
    std::cerr << program.name << ": " << message << '\n';
    return usageStatus;
}

// assets/ beside the executable.
std::filesystem::path defaultAssets() {
    std::filesystem::path base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    return base / "assets";
}

// SDL is started for the run and stopped on every way out of it.
struct SdlSession {
    bool ok;
    explicit SdlSession(bool headless) {
        if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // SIGINT and SIGTERM are the runner's own (StopSignals), in a window run too.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    ~SdlSession() { SDL_Quit(); }
};

}  // namespace

// Without --seed each launch draws its own seed from the system's entropy.
std::uint64_t launchSeed() {
    std::random_device entropy;
    return (std::uint64_t(entropy()) << 32) ^ std::uint64_t(entropy());
}

namespace {

// A standard stream the run was started without is held by a descriptor that reads nothing
// and takes no writes, so that no file the run opens (the log) takes its number: writes meant
// for it fail as they would on the closed stream, and never land in that file.
void holdClosedStandardStreams() {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

}  // namespace

int Runner::run(int argc, const char* const* argv, const ProgramInfo& program, const Start& start) {
    holdClosedStandardStreams();
    RunOptions options;
    try {
        options = CommandLine::parse(argc, argv);
    } catch (const CommandLine::Error& e) {
        return usage(program, e.what());
    }
    if (options.help) {
        std::cout << CommandLine::helpText(program.name);
        return 0;
    }

    // "-" is standard input, read line by line while the run goes on.
    std::unique_ptr<ScriptSource> script;
    if (options.script && *options.script == "-") {
        script = std::make_unique<LiveScript>(STDIN_FILENO, "standard input",
                                              [] { return StopSignals::received() != 0; });
    } else {
        try {
            script = std::make_unique<ScriptList>(
                options.script ? ScriptReader::readFile(options.script->string()) : std::vector<ScriptCommand>{},
                options.script ? options.script->string() : std::string("script"));
        } catch (const ScriptReader::Error& e) {
            return usage(program, e.what());
        }
    }
    if (options.assets && !std::filesystem::is_directory(*options.assets)) {
        return usage(program, "--assets: " + options.assets->string() + " is not a folder");
    }
    std::unique_ptr<LogFile> logFile;
    if (options.log) {
        logFile = std::make_unique<LogFile>(*options.log);
        if (!logFile->ok()) return usage(program, "--log: cannot write " + options.log->string() + ": " + logFile->reason());
    }
    std::ostream& log = logFile ? logFile->stream() : std::cerr;

    std::filesystem::path storage;
    try {
        storage = StorageDirectory::resolve(options.storage, program.storageOwner, program.storageApplication);
    } catch (const StorageDirectory::Error& e) {
        return usage(program, std::string(options.storage ? "--storage: " : "") + e.what());
    }

    // The log's first line says which seed the run used, so any run can be played again.
    const bool drawn = !options.seed;
    if (drawn) options.seed = launchSeed();
    log << program.name << ": seed " << *options.seed
        << (drawn ? " (drawn at launch; --seed " + std::to_string(*options.seed) + " plays this run again)"
                  : std::string(" (--seed)"))
        << '\n';

    int status = runFrames(program, options, storage, std::move(script), log, start);
    if (logFile && !logFile->commit()) {
        std::cerr << program.name << ": cannot write the log " << options.log->string() << ": " << logFile->reason() << '\n';
        if (status == 0) status = 1;
    }
    return status;
}

int Runner::runFrames(const ProgramInfo& program, const RunOptions& options, const std::filesystem::path& storage,
                      std::unique_ptr<ScriptSource> script, std::ostream& log, const Start& start) {
    // Pictures, their GPU copies and decoded sounds are large blocks, made on the worker
    // threads as well as on this one: each is given memory of its own that goes back to the
    // system when it is freed, so that loading a chapter again and again leaves the run's
    // memory where it was (left to itself, the allocator keeps such blocks in its heaps
    // once one has been freed, and the heaps only grow).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    SdlSession sdl(options.headless);
    if (!sdl.ok) {
        std::cerr << program.name << ": cannot start SDL: " << SDL_GetError() << '\n';
        return 1;
    }
    StopSignals::install();
    try {
        FrameLoop loop(program, options, storage, options.assets ? *options.assets : defaultAssets(),
                       ScriptPlayer(std::move(script)), log);
        if (start) start(loop.platform());
        return loop.run();
    } catch (const std::exception& e) {
        log << program.name << ": " << e.what() << '\n';
        if (options.log) std::cerr << program.name << ": " << e.what() << '\n';
        return 1;
    }
}

}  // namespace host
