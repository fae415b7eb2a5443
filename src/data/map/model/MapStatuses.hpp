#pragma once
#include <string>

// Part statuses of the progress tree; only COMPLETED is ever written.
class MapStatuses {
public:
    inline static const std::string NEVER_PLAYED = "neverplayed";
    inline static const std::string NOT_COMPLETED = "ntcmplt";
    inline static const std::string COMPLETED = "completed";
    inline static const std::string LOCKED = "lcked";
};
