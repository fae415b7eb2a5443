#pragma once
#include <functional>

#include "platform/host/Platform.hpp"

namespace host {

// The executable's main loop. It reads the flags, opens the window (or, headless, an
// off-screen picture and the loopback sound device), hands the game its Platform, then
// runs fixed steps of 1/fps seconds of game time until the game quits, the script says
// quit or --frames is reached.
class Runner {
public:
    using Start = std::function<void(Platform&)>;

    // Returns the exit status: 0 after a normal run, 2 after a bad flag or script line.
    static int run(int argc, const char* const* argv, const Start& start);
};

}  // namespace host
