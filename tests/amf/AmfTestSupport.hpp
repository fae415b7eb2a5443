/*
 * Turns spaced hex text into bytes and back, and supplies one small progress tree both as C++
 * records and as its known encoding, so that tests can compare the two. progressClasses() ties the
 * record types to their class aliases; a registry made by it encodes firstRun() to kFirstRunHex
 * and decodes it again. Values in failure messages are printed through the same hex form.
 */
#pragma once

// Helpers shared by the codec's tests: hex literals and records shaped like a progress tree.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/ClassRegistry.hpp"

namespace amftest {

// "0a 13 21" -> bytes; blanks and line breaks are ignored.
inline std::vector<std::uint8_t> hex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    // The first digit of a pair waits here, -1 meaning none: for "13", high becomes 1, then 1 << 4
    // | 3 gives 0x13. A last digit without a partner yields no byte.
    int high = -1;
    for (char c : text) {
        int nibble = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (nibble < 0) continue;
        if (high < 0) {
            high = nibble;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high << 4 | nibble));
            high = -1;
        }
    }
    return bytes;
}

// The hex of a text's bytes, to spell strings inside hand-written encodings.
inline std::string ascii(std::string_view text) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // unsigned, since a negative char from a byte above 0x7f would index outside digits.
    for (unsigned char c : text) {
        out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
        out += ' ';
    }
    return out;
}

inline std::string toHex(const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (auto b : bytes) {
        if (!text.empty()) text += ' ';
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

struct PartRecord {
    std::string name;
    std::string status;
    int score = 0;
    bool operator==(const PartRecord&) const = default;
};

struct ChapterRecord {
    std::string name;
    std::string status;
    std::vector<std::shared_ptr<PartRecord>> parts;
    // Written out because a defaulted comparison would compare the shared_ptr addresses, and two
    // equal trees built separately would differ.
    bool operator==(const ChapterRecord& o) const {
        if (name != o.name || status != o.status || parts.size() != o.parts.size()) return false;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Two null parts are equal, one null is a difference, and the contents are compared
            // only when both are set.
            if (!parts[i] != !o.parts[i] || (parts[i] && !(*parts[i] == *o.parts[i]))) return false;
        }
        return true;
    }
};

struct ProgressRecord {
    std::vector<ChapterRecord> userMapLevelData;
    bool operator==(const ProgressRecord&) const = default;
};

// The aliases the saved progress uses.
inline amf::ClassRegistry progressClasses() {
    amf::ClassRegistry classes;
    classes.registerClass<ProgressRecord>("VisitedMapDataVO", {{"userMapLevelData", &ProgressRecord::userMapLevelData}});
    // The order of the fields here is their order in the bytes. EmptyAsNull writes an empty status
    // as null (01), which reads back as an empty string.
    classes.registerClass<ChapterRecord>("UserLevelDataVO", {
        {"name", &ChapterRecord::name},
        {"status", &ChapterRecord::status, amf::FieldOption::EmptyAsNull},
        {"parts", &ChapterRecord::parts},
    });
    classes.registerClass<PartRecord>("UserLevelPartDataVO", {
        {"name", &PartRecord::name},
        {"status", &PartRecord::status, amf::FieldOption::EmptyAsNull},
        {"score", &PartRecord::score},
    });
    return classes;
}

// The first-run tree: chapter "levelA" with its open part "partA1".
inline ProgressRecord firstRun() {
    ProgressRecord tree;
    tree.userMapLevelData.push_back({"levelA", "", {std::make_shared<PartRecord>(PartRecord{"partA1", "", 0})}});
    return tree;
}

// Repeated strings are references into the table of strings read so far: in "0a 33 0e 06 08" the
// class name is entry 7 (0e >> 1), then come 3, "name", and 4, "status".
inline const char* kFirstRunHex = R"(
0a 13 21 56 69 73 69 74 65 64 4d 61 70 44 61 74 61 56 4f 21 75 73 65 72 4d 61 70 4c 65 76 65 6c 44 61 74 61
10 03 00 1f 55 73 65 72 4c 65 76 65 6c 44 61 74 61 56 4f 0a 33 04 09 6e 61 6d 65 0d 73 74 61 74 75 73 0b 70
61 72 74 73 06 0d 6c 65 76 65 6c 41 01 10 03 00 27 55 73 65 72 4c 65 76 65 6c 50 61 72 74 44 61 74 61 56 4f
0a 33 0e 06 08 0b 73 63 6f 72 65 06 0d 70 61 72 74 41 31 01 04 00)";

}  // namespace amftest

namespace amf {
// Failures show a value as its encoding.
inline void PrintTo(const Value& value, std::ostream* out) {
    // GoogleTest finds this by argument-dependent lookup, so it must stay in Value's namespace.
    try {
        *out << "amf[" << amftest::toHex(Encoder::encode(value)) << "]";
    } catch (const std::exception& e) {
        *out << "amf[unencodable: " << e.what() << "]";
    }
}
}  // namespace amf
