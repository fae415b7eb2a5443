#pragma once

#include "platform/amf/Limits.hpp"

namespace amf {

// One level deeper into a container for as long as it lives; going deeper than kMaxDepth
// calls tooDeep, which throws.
class Nesting {
public:
    template <class TooDeep>
    Nesting(int& depth, TooDeep&& tooDeep) : depth_(depth) {
        if (depth_ >= kMaxDepth) tooDeep();
        ++depth_;
    }
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& depth_;
};

}  // namespace amf
