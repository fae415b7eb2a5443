/*
 * Sends each debug line to the shared sink or, without one, to standard error.
 */
#include "utils/Trace.hpp"

#include <cstdio>

Trace::Sink Trace::sink_;

void Trace::line(std::string_view text) {
    if (sink_) {
        sink_(std::string(text));
        return;
    }
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
}

Trace::Sink Trace::setSink(Sink sink) {
    Sink previous = std::move(sink_);
    sink_ = std::move(sink);
    return previous;
}
