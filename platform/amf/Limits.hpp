#pragma once

#include <cstdint>

namespace amf {

// Containers (objects, arrays, vectors, dictionaries) nest at most this deep.
inline constexpr int kMaxDepth = 64;

// A decoded value holds at most this many values once every reference is counted as
// many times as it occurs, so that walking a decoded tree stays bounded.
inline constexpr std::uint64_t kMaxExpandedValues = std::uint64_t{1} << 20;

}  // namespace amf
