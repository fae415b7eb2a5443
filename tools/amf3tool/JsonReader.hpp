#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tools/amf3tool/Json.hpp"

namespace amf3tool {

// Reads one JSON document (RFC 8259). Throws JsonError naming the line and column.
class JsonReader {
public:
    static Json parse(std::string_view text);

private:
    explicit JsonReader(std::string_view text) : text_(text) {}

    Json readValue(int depth);
    template <class ReadItem>
    void readList(char close, ReadItem readItem);  // items between brackets, split by commas
    Json readNumber();
    std::string readString();
    void readLiteral(std::string_view word);
    unsigned readHex4();
    void skipBlanks();
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void expect(char c);
    [[noreturn]] void fail(const std::string& message) const;

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace amf3tool
