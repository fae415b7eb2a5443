/*
 * Prefixes a line with its sender, or a bare dash, and hands it to Trace::line.
 */
#include "utils/Debugger.hpp"

#include <string>

#include "utils/Trace.hpp"

void Debugger::execute(std::string_view text, std::string_view from) {
    std::string line;
    if (from.empty()) {
        line = "-";
    } else {
        line = "::[";
        line += from;
        line += "]- ";
    }
    line += text;
    Trace::line(line);
}
