#pragma once
#include <functional>
#include <string>
#include <string_view>

// The host's debug output. Lines go to standard error unless a sink is set (the runner's
// --log file, or a test that reads the lines).
class Trace {
public:
    using Sink = std::function<void(const std::string&)>;

    static void line(std::string_view text);
    // Returns the sink that was in force, so a caller can put it back.
    static Sink setSink(Sink sink);

private:
    static Sink sink_;
};
