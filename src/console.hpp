#pragma once
#include <string_view>

// One debug line through the registered debugger; dropped while none is registered.
// A sender passes itself: its className() fills the brackets of the line.
void console(std::string_view text);
void consoleFrom(std::string_view text, std::string_view fromClassName);

template <class Sender>
void console(std::string_view text, const Sender& from) {
    consoleFrom(text, from.className());
}
