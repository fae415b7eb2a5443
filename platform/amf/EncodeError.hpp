#pragma once

#include <stdexcept>
#include <string>

namespace amf {

// A value that the AMF 3 encoding cannot hold (a string longer than 2^28 - 1 bytes, an
// integer vector item out of its range, a record type without a registered alias).
class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace amf
