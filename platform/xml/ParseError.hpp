#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace xml {

// A document that could not be read: what went wrong and where. `offset` is the byte
// offset into the text where the reader gave up, or -1 when the fault is not tied to a
// place (a wrong root element, a missing attribute a reader needs).
class ParseError : public std::runtime_error {
public:
    ParseError(const std::string& message, std::ptrdiff_t offset);

    std::ptrdiff_t offset() const { return offset_; }

private:
    std::ptrdiff_t offset_;
};

}  // namespace xml
