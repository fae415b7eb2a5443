#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "segment/GSegment.hpp"
#include "utils/Debugger.hpp"
#include "utils/Trace.hpp"

namespace managertest {

// Collects the host's debug lines and the console lines (as the debugger writes them)
// for the life of a test; puts the previous sink and debugger back afterwards.
class LogCapture {
public:
    LogCapture() {
        previous_ = Trace::setSink([this](const std::string& line) { lines.push_back(line); });
        previousDebugger_ = GSegment::DEBUGGER;
        GSegment::DEBUGGER = [](std::string_view text, std::string_view from) { Debugger::execute(text, from); };
    }
    ~LogCapture() {
        GSegment::DEBUGGER = previousDebugger_;
        Trace::setSink(previous_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    int count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }
    // The lines written since the last call.
    std::vector<std::string> fresh() {
        std::vector<std::string> out(lines.begin() + long(seen_), lines.end());
        seen_ = lines.size();
        return out;
    }

    std::vector<std::string> lines;

private:
    Trace::Sink previous_;
    GSegment::DebugWriter previousDebugger_;
    std::size_t seen_ = 0;
};

}  // namespace managertest
