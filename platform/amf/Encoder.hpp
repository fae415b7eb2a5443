#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/amf/Value.hpp"

namespace amf {

// Writes one value in the AMF 3 encoding, with its three reference tables: a repeated
// non-empty string (class and member names included) is written as a string reference,
// a repeated traits block as a traits reference, and a shared node met again as an
// object reference. Throws EncodeError for what the encoding cannot hold.
class Encoder {
public:
    static std::vector<std::uint8_t> encode(const Value& value);

private:
    using TraitsKey = std::tuple<std::string, bool, std::vector<std::string>>;

    void write(const Value& value);
    void writeObject(const Object& object);
    void writeArray(const Array& array);
    void writeVector(const Vector& vector);
    void writeDictionary(const Dictionary& dictionary);
    void writeText(const std::string& text);  // XML, XML document: length and bytes

    // Writes the object-table reference when the node was written before and returns
    // true; otherwise enters it in the table and returns false.
    bool writeReferenceOrEnter(const void* node);

    void writeString(const std::string& text);  // UTF-8-vr, through the string table
    void writeInlineLength(std::size_t length);  // (length << 1) | 1
    void writeU29(std::uint32_t value);
    void writeU32(std::uint32_t value);
    void writeDouble(double value);
    void writeByte(std::uint8_t byte) { out_.push_back(byte); }

    std::vector<std::uint8_t> out_;
    std::map<std::string, std::uint32_t> strings_;
    std::map<TraitsKey, std::uint32_t> traits_;
    std::map<const void*, std::uint32_t> objects_;
    int depth_ = 0;
};

}  // namespace amf
