#pragma once

// Which story part to open: chapter and part index, both from 0.
struct OpenGameParamVO {
    int levelNumber = 0;
    int partNumber = 0;

    bool operator==(const OpenGameParamVO&) const = default;
};
