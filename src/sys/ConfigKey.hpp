#pragma once
#include <string>

// Platform names of a build.
class ConfigKey {
public:
    inline static const std::string PLATFORM_IOS = "ios";
    inline static const std::string PLATFORM_ANDRIOD = "android";
};
