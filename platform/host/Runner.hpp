#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/host/Platform.hpp"
#include "platform/host/ProgramInfo.hpp"
#include "platform/host/RunOptions.hpp"
#include "platform/host/ScriptSource.hpp"

namespace host {

// The executable's main loop. It reads the flags, opens the window (or, headless, an
// off-screen picture and the loopback sound device), hands the game its Platform, then
// runs fixed steps of 1/fps seconds of game time until the game quits, the script says
// quit or --frames is reached. What the program is (its name, window title, storage
// folder and frame rate) comes from its main().
class Runner {
public:
    using Start = std::function<void(Platform&)>;

    // Returns the exit status: 0 after a normal run, 1 when an output could not be
    // written or the run could not start, 2 after a bad flag or script line, 128 + the
    // signal after SIGTERM or SIGINT.
    static int run(int argc, const char* const* argv, const ProgramInfo& program, const Start& start);

private:
    // SDL, then the frame loop, for the options read.
    static int runFrames(const ProgramInfo& program, const RunOptions& options, const std::filesystem::path& storage,
                         std::unique_ptr<ScriptSource> script, std::ostream& log, const Start& start);
};

}  // namespace host
