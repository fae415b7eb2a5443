#pragma once
#include <string>

// A fruit the fruit fly carries: its picture in the insect atlas and its worth.
struct FruitDataVO {
    FruitDataVO(std::string name_ = "", int mark_ = 0) : name(std::move(name_)), mark(mark_) {}

    std::string name;
    int mark = 0;
};
