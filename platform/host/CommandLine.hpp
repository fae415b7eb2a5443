#pragma once
#include <stdexcept>
#include <string>

#include "platform/host/RunOptions.hpp"

namespace host {

// Reads the executable's flags. A flag it does not know, or a bad value, is an Error
// whose text says what is wrong.
class CommandLine {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static constexpr int maxSide = 16384;

    static RunOptions parse(int argc, const char* const* argv);

    // The --help text of the program `name`: every flag and every script command.
    static std::string helpText(const std::string& name);
};

}  // namespace host
