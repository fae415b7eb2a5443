#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tools/amf3tool/Json.hpp"

namespace amf3tool {

// Reads one JSON document (RFC 8259). Throws JsonError naming the line and column of
// what is not JSON, and of what JSON allows but no AMF value can be made of: a member
// name twice in one object, text that is not UTF-8, a number beyond a double's range.
// Every value keeps its position, so later checks can name it too.
class JsonReader {
public:
    static Json parse(std::string_view text);

private:
    explicit JsonReader(std::string_view text) : text_(text) {}

    Json readValue(int depth);  // with its position
    Json readBare(int depth);
    template <class ReadItem>
    void readList(char close, ReadItem readItem);  // items between brackets, split by commas
    Json readNumber();
    std::string readString();
    void readLiteral(std::string_view word);
    unsigned readHex4();
    void skipBlanks();
    JsonPosition positionOf(std::size_t offset) const;
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void expect(char c);
    [[noreturn]] void fail(const std::string& message) const { failAt(pos_, message); }
    [[noreturn]] void failAt(std::size_t offset, const std::string& message) const;

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;       // of pos_, counted by skipBlanks: strings hold no raw line break
    std::size_t lineStart_ = 0;
};

}  // namespace amf3tool
