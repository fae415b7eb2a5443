#pragma once
#include <string_view>

// The data built into the program.
class EmbededAssets {
public:
    static std::string_view GameMapDataXML();
};
