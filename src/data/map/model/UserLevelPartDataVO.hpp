#pragma once
#include <string>

// The progress of one opened part.
struct UserLevelPartDataVO {
    std::string name;
    std::string status;  // empty while open and unfinished, "completed" once finished
    int score = 0;       // best score of a completed play

    bool operator==(const UserLevelPartDataVO&) const = default;
};
