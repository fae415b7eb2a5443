/*
 * Both functions end in GSegment::DEBUGGER, and the text is dropped while that is unset.
 */
#include "console.hpp"

#include "segment/GSegment.hpp"

void console(std::string_view text) { consoleFrom(text, ""); }

void consoleFrom(std::string_view text, std::string_view fromClassName) {
    if (GSegment::DEBUGGER) GSegment::DEBUGGER(text, fromClassName);
}
