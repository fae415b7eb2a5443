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
// object reference. Throws EncodeError for what the encoding cannot hold, and for what
// the decoder refuses to read back: containers nested deeper than kMaxDepth, more than
// kMaxExpandedValues values once references are expanded, a node that holds itself.
class Encoder {
public:
    static std::vector<std::uint8_t> encode(const Value& value);

    // Empty when the item can stand in a vector of that kind; otherwise why it cannot.
    static std::string vectorItemFault(VectorKind kind, const Value& item);

private:
    using TraitsKey = std::tuple<std::string, bool, std::vector<std::string>>;

    // Each returns the number of values written, references expanded, as the decoder counts them.
    std::uint64_t write(const Value& value);
    std::uint64_t writeObject(const Object& object);
    std::uint64_t writeArray(const Array& array);
    std::uint64_t writeVector(const Vector& vector);
    std::uint64_t writeDictionary(const Dictionary& dictionary);
    // A node's items added to its count; beyond kMaxExpandedValues it throws.
    static void count(std::uint64_t& total, std::uint64_t weight);
    void writeText(const std::string& text);  // XML, XML document: length and bytes

    // Writes the node through the object table: its reference when it was written
    // before, else the node itself with body.
    template <class WriteNode>
    std::uint64_t writeNode(const void* node, WriteNode body);

    void writeString(const std::string& text);  // UTF-8-vr, through the string table
    void writeInlineLength(std::size_t length);  // (length << 1) | 1
    void writeU29(std::uint32_t value);
    void writeU32(std::uint32_t value);
    void writeDouble(double value);
    void writeByte(std::uint8_t byte) { out_.push_back(byte); }

    std::vector<std::uint8_t> out_;
    std::map<std::string, std::uint32_t> strings_;
    std::map<TraitsKey, std::uint32_t> traits_;
    struct Written {
        std::uint32_t index;
        std::uint64_t weight = 0;  // 0 while the node is being written
    };
    std::map<const void*, Written> objects_;
    int depth_ = 0;
};

}  // namespace amf
