#pragma once
#include <cstdint>
#include <string>

namespace host {

// One line of an input script: at the start of `frame`, do this. Coordinates are screen
// pixels. A sync ends the frame's input: once the frame's other commands are done the
// runner answers it and reads on.
struct ScriptCommand {
    enum class Kind { tap, drag, down, move, up, keyBack, deactivate, activate, screenshot, dump, sync, quit };

    std::uint64_t frame = 0;
    Kind kind = Kind::quit;
    double x = 0, y = 0;    // tap, down, move, up; the start of a drag
    double x2 = 0, y2 = 0;  // the end of a drag
    int steps = 0;          // frames a drag's moves are spread over
    std::string file;       // screenshot, dump
    int line = 0;           // where it stood in the script, for messages
};

}  // namespace host
