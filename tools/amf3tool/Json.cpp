/*
 * Small helpers for the JSON reader, writer and mapping: member lookup by linear search, the
 * position suffix of error messages, and the UTF-8 check applied to string bytes both ways.
 */
#include "tools/amf3tool/Json.hpp"

namespace amf3tool {

std::string JsonPosition::text() const {
    if (line == 0) return {};
    return " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::size_t utf8Length(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // Among bytes of 0x80 or more, those below 0xC2 are continuation bytes or would start an
    // overlong two-byte form, and those from 0xF5 up would pass U+10FFFF.
    std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    unsigned second = byte(i + 1);
    if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
    if (lead == 0xED && second >= 0xA0) return 0;  // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;   // overlong
    if (lead == 0xF4 && second >= 0x90) return 0;  // beyond U+10FFFF
    return length;
}

const Json* Json::find(const std::string& name) const {
    const auto* object = getIf<Object>();
    if (!object) return nullptr;
    for (const auto& [key, value] : *object) {
        if (key == name) return &value;
    }
    return nullptr;
}

}  // namespace amf3tool
