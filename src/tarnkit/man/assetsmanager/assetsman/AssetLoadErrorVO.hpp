#pragma once
#include <string>

// A group that stopped on a file it could not read or decode: which group, which file,
// and the reader's text (it names the file). The group never completes.
struct AssetLoadErrorVO {
    std::string groupName;
    std::string groupType;
    std::string source;
    std::string error;
};
