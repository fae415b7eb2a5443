// The error lines of a run's log: files that failed to load, sounds played without being
// registered, pictures missing from an atlas, database failures.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace e2e {

inline std::vector<std::string> errorLines(const std::string& log) {
    std::vector<std::string> found;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        for (const char* mark : {"ERROR", "Error message:", "Load Error", "There is no sound id:", "- no ", "Attention",
                                 "Details:"})
            if (line.find(mark) != std::string::npos) {
                found.push_back(line);
                break;
            }
    return found;
}

}  // namespace e2e
