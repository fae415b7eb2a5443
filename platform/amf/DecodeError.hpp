#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace amf {

// Bytes that are not a valid AMF 3 value, or a value that does not fit the record it is
// read into. offset() is the byte offset where reading stopped (a fault in the
// mapping of a decoded value to a record has none).
class DecodeError : public std::runtime_error {
public:
    DecodeError(const std::string& message, std::size_t offset)
        : std::runtime_error(message + " (at byte " + std::to_string(offset) + ")"), offset_(offset) {}
    explicit DecodeError(const std::string& message) : std::runtime_error(message) {}

    std::optional<std::size_t> offset() const { return offset_; }

private:
    std::optional<std::size_t> offset_;
};

}  // namespace amf
