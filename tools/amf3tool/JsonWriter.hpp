#pragma once

#include <string>

#include "tools/amf3tool/Json.hpp"

namespace amf3tool {

// Writes a JSON value indented by two blanks a level. Strings keep their UTF-8; a byte
// that is not part of a valid UTF-8 sequence is written as U+FFFD. A double is written
// in the shortest form that reads back the same, always with a fraction or an exponent.
class JsonWriter {
public:
    static std::string write(const Json& value);

private:
    void writeValue(const Json& value, int indent);
    template <class WriteItem>
    void writeList(char open, char close, std::size_t count, int indent, WriteItem writeItem);
    void writeString(const std::string& text);
    void writeDouble(double value);
    void newline(int indent);

    std::string out_;
};

}  // namespace amf3tool
