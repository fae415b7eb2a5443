#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/ScriptCommand.hpp"

namespace host {

// Reads an input script: one command a line, "FRAME command arguments…", blank lines and
// "#" comments allowed. The script comes from outside, so every line is checked and the
// first fault is reported as "file:line: reason".
class ScriptReader {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // The highest frame number and drag length accepted; larger values are typing mistakes.
    static constexpr std::uint64_t maxFrame = 100'000'000;
    static constexpr int maxSteps = 1'000'000;
    // The largest script file read (a device or a pipe that never ends is no script).
    static constexpr std::size_t maxFileBytes = 64 * 1024 * 1024;

    // Commands in frame order; commands of one frame keep their order in the text.
    static std::vector<ScriptCommand> read(std::string_view text, const std::string& fileName);
    // One line, numbered `line` from 1; nothing for a blank or comment line.
    static std::optional<ScriptCommand> readLine(std::string_view text, const std::string& fileName, int line);
    // Reads a file; a file that cannot be read is an Error too ("FILE: cannot read the
    // script: reason").
    static std::vector<ScriptCommand> readFile(const std::string& path);
};

}  // namespace host
