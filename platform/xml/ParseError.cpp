/*
 * Hands the message to std::runtime_error and keeps the offset beside it.
 */
#include "platform/xml/ParseError.hpp"

namespace xml {

ParseError::ParseError(const std::string& message, std::ptrdiff_t offset)
    : std::runtime_error(message), offset_(offset) {}

}  // namespace xml
