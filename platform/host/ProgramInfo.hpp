#pragma once
#include <string>

namespace host {

// What the executable is, as its own main() tells the runner: the platform layer knows
// no program of its own.
struct ProgramInfo {
    std::string name;            // in messages and the usage line ("name: reason")
    std::string title;           // the window's title
    std::string storageOwner;    // the per-user storage folder: <data>/<owner>/<application>
    std::string storageApplication;
    int fps = 60;                // frames of game time a second
};

}  // namespace host
