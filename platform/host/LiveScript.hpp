#pragma once
#include <functional>
#include <string>

#include "platform/host/ScriptSource.hpp"

namespace host {

// Script lines read from a file descriptor (standard input) while the run goes on, one at
// a time as the run needs them, so that a player on the other end can look at what a
// frame showed before it writes its next move. Reading waits for a whole line; `stop`
// is asked while it waits, and a true answer ends the script at once.
class LiveScript final : public ScriptSource {
public:
    LiveScript(int fd, std::string name, std::function<bool()> stop);

    std::optional<ScriptCommand> next() override;
    const std::string& name() const override { return name_; }
    bool live() const override { return true; }

    // The longest line taken; a longer one is a bad line, not a reason to grow without end.
    static constexpr std::size_t maxLine = 64 * 1024;

private:
    // Reads more bytes into the buffer; false at the end of input or on a stop.
    bool fill();

    int fd_;
    std::string name_;
    std::function<bool()> stop_;
    std::string buffer_;
    int line_ = 0;
    bool ended_ = false;
};

}  // namespace host
