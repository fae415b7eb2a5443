/*
 * Turns a Json tree into indented text, two spaces a level. write() starts at level 0,
 * writeValue() appends to out_ according to the stored type, and writeList() calls back for each
 * item, which is written one level deeper.
 */
#include "tools/amf3tool/JsonWriter.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace amf3tool {

std::string JsonWriter::write(const Json& value) {
    JsonWriter writer;
    writer.writeValue(value, 0);
    // out_ is a member, so without the move the whole text would be copied.
    return std::move(writer.out_);
}

void JsonWriter::writeValue(const Json& value, int indent) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                out_ += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out_ += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                out_ += std::to_string(v);
            } else if constexpr (std::is_same_v<T, double>) {
                writeDouble(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                writeString(v);
            } else if constexpr (std::is_same_v<T, Json::Array>) {
                writeList('[', ']', v.size(), indent, [&](std::size_t i) { writeValue(v[i], indent + 1); });
            } else {
                writeList('{', '}', v.size(), indent, [&](std::size_t i) {
                    writeString(v[i].first);
                    out_ += ": ";
                    writeValue(v[i].second, indent + 1);
                });
            }
        },
        value.storage());
}

// The comma goes before each item but the first, so none trails. Without items the line breaks are
// left out too, giving [] or {}.
template <class WriteItem>
void JsonWriter::writeList(char open, char close, std::size_t count, int indent, WriteItem writeItem) {
    out_ += open;
    for (std::size_t i = 0; i < count; ++i) {
        if (i) out_ += ',';
        newline(indent + 1);
        writeItem(i);
    }
    if (count) newline(indent);
    out_ += close;
}

void JsonWriter::writeString(const std::string& text) {
    out_ += '"';
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            std::size_t length = utf8Length(text, i);
            if (length == 0) {
                // These three bytes are U+FFFD, the replacement character. Only the one bad byte
                // is skipped, so checking resumes at the next, and the output stays valid UTF-8.
                out_ += "\xEF\xBF\xBD";
                ++i;
            } else {
                out_.append(text, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out_ += escape;
            } else {
                out_ += static_cast<char>(c);
            }
        }
        ++i;
    }
    out_ += '"';
}

// Expects a finite value; doubleJson() turns the others into objects beforehand.
void JsonWriter::writeDouble(double value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    std::string number(text, end);
    // to_chars gives the shortest text that reads back as the same double, so 3.0 comes out as
    // "3". The added ".0" keeps it a double for JsonReader, which takes bare digits as an integer.
    // 1e+20 has its exponent and stays as it is.
    if (number.find_first_of(".e") == std::string::npos) number += ".0";
    out_ += number;
}

void JsonWriter::newline(int indent) {
    out_ += '\n';
    out_.append(static_cast<std::size_t>(indent) * 2, ' ');
}

}  // namespace amf3tool
