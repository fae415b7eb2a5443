/*
 * Reads JSON by recursive descent over one string view with a single cursor, pos_. parse() reads
 * one value and then insists on the end of the text. readValue() notes where a value starts, and
 * readBare() picks the reader by the first character, so blanks must be skipped before it; nested
 * items come back to readValue() through readList(). The first fault throws from failAt(), so no
 * partial result is returned.
 */
#include "tools/amf3tool/JsonReader.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

namespace amf3tool {

namespace {

// The outermost value has depth 0, so a value may stand inside up to 256 arrays or objects. This
// bounds the recursion and with it the stack.
constexpr int kMaxDepth = 256;

// The code must be at most 0x10FFFF and no surrogate, which readString() ensures. 0xE9 takes two
// bytes: 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

Json JsonReader::parse(std::string_view text) {
    JsonReader reader(text);
    reader.skipBlanks();
    Json value = reader.readValue(0);
    reader.skipBlanks();
    // Without this test "1 2" would be read as 1.
    if (reader.pos_ != text.size()) reader.fail("text after the JSON value");
    return value;
}

Json JsonReader::readValue(int depth) {
    // Taken before the value is read, because a list spread over several lines moves line_ and
    // lineStart_ on.
    const JsonPosition position = positionOf(pos_);
    Json value = readBare(depth);
    value.setPosition(position);
    return value;
}

Json JsonReader::readBare(int depth) {
    if (depth > kMaxDepth) fail("JSON nested deeper than " + std::to_string(kMaxDepth));
    switch (peek()) {
    case '{': {
        Json::Object object;
        std::unordered_set<std::string> names;
        readList('}', [&] {
            if (peek() != '"') fail("a member name in double quotes expected");
            const std::size_t nameAt = pos_;
            std::string name = readString();
            if (!names.insert(name).second) failAt(nameAt, "member \"" + name + "\" given twice");
            skipBlanks();
            expect(':');
            skipBlanks();
            object.emplace_back(std::move(name), readValue(depth + 1));
        });
        return object;
    }
    case '[': {
        Json::Array array;
        readList(']', [&] { array.push_back(readValue(depth + 1)); });
        return array;
    }
    case '"': return readString();
    case 't': readLiteral("true"); return true;
    case 'f': readLiteral("false"); return false;
    case 'n': readLiteral("null"); return nullptr;
    default:
        if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return readNumber();
        // peek() gives '\0' both at the end and for a NUL byte in the text, so the offset decides
        // which message fits.
        fail(pos_ < text_.size() ? "unexpected character" : "unexpected end of the document");
    }
}

// Starts on the opening bracket and ends past the closing one. The early test admits an empty
// list; after a comma an item is required, so [1,] fails inside readItem().
template <class ReadItem>
void JsonReader::readList(char close, ReadItem readItem) {
    ++pos_;  // the opening bracket
    skipBlanks();
    if (peek() == close) {
        ++pos_;
        return;
    }
    while (true) {
        skipBlanks();
        readItem();
        skipBlanks();
        if (peek() != ',') break;
        ++pos_;
    }
    expect(close);
}

Json JsonReader::readNumber() {
    std::size_t start = pos_;
    auto digits = [this] {
        std::size_t from = pos_;
        while (peek() >= '0' && peek() <= '9') ++pos_;
        return pos_ - from;
    };
    bool integral = true;
    if (peek() == '-') ++pos_;
    // A leading zero stands alone: for 01 the cursor stops after the 0, and the leftover 1 is
    // refused by the caller.
    if (peek() == '0') {
        ++pos_;
    } else if (digits() == 0) {
        fail("a digit expected");
    }
    if (peek() == '.') {
        integral = false;
        ++pos_;
        if (digits() == 0) fail("a digit expected after the decimal point");
    }
    if (peek() == 'e' || peek() == 'E') {
        integral = false;
        ++pos_;
        if (peek() == '+' || peek() == '-') ++pos_;
        if (digits() == 0) fail("a digit expected in the exponent");
    }
    std::string_view number = text_.substr(start, pos_ - start);
    if (number == "-0") return -0.0;  // the sign of a zero lives only in a double
    if (integral) {
        std::int64_t value = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // 9223372036854775807 is returned here. One more makes from_chars report a range error,
        // and the number goes on to the double below.
        if (error == std::errc() && end == number.data() + number.size()) return value;
    }
    // Beyond 64 bits an integer is read as a double, as other readers do.
    const double value = std::strtod(std::string(number).c_str(), nullptr);
    // strtod gives infinity on overflow, as for 1e999.
    if (std::isinf(value)) failAt(start, "number " + std::string(number) + " is beyond the range of a double");
    return value;
}

std::string JsonReader::readString() {
    expect('"');
    std::string out;
    while (true) {
        if (pos_ >= text_.size()) fail("unterminated string");
        char c = text_[pos_++];
        if (c == '"') return out;
        if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t length = utf8Length(text_, pos_ - 1);
            if (length == 0) failAt(pos_ - 1, "a string holds bytes that are not UTF-8");
            out.append(text_.substr(pos_ - 1, length));
            // The cursor is already past the lead byte, so only the continuation bytes are left to
            // skip.
            pos_ += length - 1;
            continue;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (pos_ >= text_.size()) fail("unterminated string");
        char escape = text_[pos_++];
        switch (escape) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            unsigned code = readHex4();
            if (code >= 0xD800 && code < 0xDC00) {
                // Near the end substr() gives fewer than two characters, so a text cut off here
                // fails as well.
                if (text_.substr(pos_, 2) != "\\u") fail("a high surrogate without its low surrogate");
                pos_ += 2;
                unsigned low = readHex4();
                if (low < 0xDC00 || low >= 0xE000) fail("a high surrogate without its low surrogate");
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else if (code >= 0xDC00 && code < 0xE000) {
                fail("a low surrogate without its high surrogate");
            }
            appendUtf8(out, code);
            break;
        }
        default: fail("unknown escape in a string");
        }
    }
}

unsigned JsonReader::readHex4() {
    if (pos_ + 4 > text_.size()) fail("four hex digits expected");
    unsigned code = 0;
    auto [end, error] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
    // from_chars stops at the first character that is not a hex digit: "12g4" yields 0x12 without
    // an error, so the end must be checked too.
    if (error != std::errc() || end != text_.data() + pos_ + 4) fail("four hex digits expected");
    pos_ += 4;
    return code;
}

// Checks the word but not what follows it: in [truex] the x is left over and fails where the
// bracket is expected.
void JsonReader::readLiteral(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) fail("unexpected word");
    pos_ += word.size();
}

void JsonReader::skipBlanks() {
    while (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r') {
        if (peek() == '\n') {
            ++line_;
            lineStart_ = pos_ + 1;
        }
        ++pos_;
    }
}

// Only for offsets on the line being read.
JsonPosition JsonReader::positionOf(std::size_t offset) const { return {line_, offset - lineStart_ + 1}; }

void JsonReader::expect(char c) {
    if (peek() != c) fail(std::string("'") + c + "' expected");
    ++pos_;
}

// Counts from the start of the text instead of using line_, so any offset will do, even one on an
// earlier line. Columns count bytes, as in positionOf().
void JsonReader::failAt(std::size_t offset, const std::string& message) const {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text_.size(); ++i) {
        if (text_[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    throw JsonError("JSON: " + message + JsonPosition{line, column}.text());
}

}  // namespace amf3tool
