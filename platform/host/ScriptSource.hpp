#pragma once
#include <optional>
#include <string>

#include "platform/host/ScriptCommand.hpp"

namespace host {

// Where a run's script comes from: a file read whole before the run, or lines that keep
// arriving while it goes on.
class ScriptSource {
public:
    virtual ~ScriptSource() = default;

    // The next command, or nothing once the script has ended. A live source waits for its
    // next line. Throws ScriptReader::Error on a bad line.
    virtual std::optional<ScriptCommand> next() = 0;

    // The script's name in messages ("play.txt", "standard input").
    virtual const std::string& name() const = 0;

    // True for lines that arrive while the run goes on (a player on the other end): the
    // end of such input is the player leaving.
    virtual bool live() const { return false; }
};

}  // namespace host
