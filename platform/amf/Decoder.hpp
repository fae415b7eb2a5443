#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/amf/Nesting.hpp"
#include "platform/amf/Value.hpp"

namespace amf {

// Reads one AMF 3 value that fills the whole buffer. Bad input (truncated bytes, a
// reference out of its table, a length or count beyond the bytes left, nesting deeper
// than kMaxDepth, an unknown marker, externalizable traits, a reference to a value still
// being read, trailing bytes) throws DecodeError with the byte offset; nothing is
// allocated from a count before the bytes left are known to hold it.
class Decoder {
public:
    static Value decode(std::span<const std::uint8_t> bytes);

    // What can be read of bytes that may not be a whole value. When reading fails, every
    // container being read at that moment holds what was read of it before (a member or
    // item cut in the middle holds undefined, or the container it is as far as it was
    // read), and is listed in `incomplete`; every other node was read whole.
    struct Prefix {
        Value value;
        std::vector<const void*> incomplete;
        std::string error;  // empty when the bytes were one whole value
    };
    static Prefix decodePrefix(std::span<const std::uint8_t> bytes);

private:
    struct Traits {
        std::string className;
        bool dynamic = false;
        std::vector<std::string> names;
    };
    struct Entry {  // a value read so far
        Value value;
        std::uint64_t weight = 1;  // values it holds, references expanded
        bool complete = false;
    };
    struct Read {
        Value value;
        std::uint64_t weight = 1;
    };

    explicit Decoder(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    Read readValue();
    Read readObject();
    Read readArray();
    Read readVector(std::uint8_t marker);
    Read readDictionary();
    template <class Node>
    Read readText();
    Read readByteArray();
    Read readDate();

    // The header of an object-table kind: either a reference (returned in `read`, true)
    // or an inline value whose U29 >> 1 lands in `header`.
    bool readReference(Read& read, std::uint32_t& header);
    std::size_t enter(Value node);  // reserves the node's slot before its contents
    Read finish(std::size_t index, std::uint64_t weight);

    std::string readString();
    std::uint32_t readU29();
    std::uint8_t readByte();
    std::uint32_t readU32();
    double readDouble();
    void need(std::uint64_t count, std::uint64_t unit, const char* what);
    Nesting deeper();  // one level deeper into a container, refused beyond kMaxDepth
    // A member or item into its slot, its weight added to its holder's. A container read
    // there stands in the slot from its start, so a holder always holds what is read of it.
    void readItem(std::uint64_t& weight, Value& slot);
    void addWeight(std::uint64_t& total, std::uint64_t weight);
    [[noreturn]] void fail(const std::string& message) const;
    [[noreturn]] void failAt(const std::string& message, std::size_t offset) const;

    std::size_t left() const { return bytes_.size() - pos_; }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    Value* slot_ = nullptr;  // where the next container entered stands in its holder
    std::vector<std::string> strings_;
    std::vector<Traits> traits_;
    std::vector<Entry> objects_;
};

}  // namespace amf
