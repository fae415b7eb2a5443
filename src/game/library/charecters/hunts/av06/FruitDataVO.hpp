#pragma once
#include <string>

// One fruit kind the fruit-carrying fly can carry: its picture in the fly atlas and the
// points for catching it as it falls.
struct FruitDataVO {
    std::string name;
    int mark = 0;

    FruitDataVO(std::string name_ = "", int mark_ = 0) : name(std::move(name_)), mark(mark_) {}
};
