#pragma once
#include <string_view>

// The debug-line writer registered with the facade.
class Debugger {
public:
    // Without a sender: "-" + text; with one: "::[" + class name + "]- " + text.
    static void execute(std::string_view text, std::string_view from = "");
};
