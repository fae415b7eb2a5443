/*
 * Turns a byte buffer into a tree of values in one forward pass over pos_. readValue takes a
 * marker byte and hands over to the reader for that kind, and container readers come back to it
 * through readItem for their contents. Strings, traits and nodes met inline are appended to three
 * tables, and later references are indexes into those tables, so the order of appending is part of
 * the format. A container is entered in the object table before its contents are read and finished
 * after them, which is how a half-read one is recognised. Errors leave as DecodeError, which
 * decodePrefix turns into a partial result.
 */
#include "platform/amf/Decoder.hpp"

#include <bit>
#include <cstdio>

#include "platform/amf/DecodeError.hpp"
#include "platform/amf/Limits.hpp"
#include "platform/amf/Marker.hpp"
#include "platform/amf/Nesting.hpp"

namespace amf {

namespace {

// Eight chars hold "0x", two digits and the terminator; the byte 10 becomes "0x0a".
std::string hexByte(std::uint8_t byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", byte);
    return text;
}

}  // namespace

Value Decoder::decode(std::span<const std::uint8_t> bytes) {
    Decoder decoder(bytes);
    if (bytes.empty()) decoder.fail("amf: no bytes to read");
    Value value = decoder.readValue().value;
    if (decoder.left() != 0) {
        decoder.fail("amf: " + std::to_string(decoder.left()) + " bytes left after the value");
    }
    return value;
}

Decoder::Prefix Decoder::decodePrefix(std::span<const std::uint8_t> bytes) {
    Decoder decoder(bytes);
    Prefix prefix;
    try {
        if (bytes.empty()) decoder.fail("amf: no bytes to read");
        std::uint64_t weight = 0;
        decoder.readItem(weight, prefix.value);
        if (decoder.left() != 0) {
            decoder.fail("amf: " + std::to_string(decoder.left()) + " bytes left after the value");
        }
    } catch (const DecodeError& e) {
        prefix.error = e.what();
        for (const Entry& entry : decoder.objects_) {
            if (entry.complete) continue;
            std::visit(
                [&](const auto& node) {
                    // The visitor is compiled for scalar alternatives too, and those have no
                    // get(); only node pointers give an address to list.
                    if constexpr (requires { node.get(); }) prefix.incomplete.push_back(node.get());
                },
                entry.value.storage());
        }
    }
    return prefix;
}

Decoder::Read Decoder::readValue() {
    // Kept so that an unknown marker is reported at its own offset, not at the byte after it.
    std::size_t start = pos_;
    std::uint8_t marker = readByte();
    switch (static_cast<Marker>(marker)) {
    case Marker::Undefined: return {Value(Undefined{})};
    case Marker::Null: return {Value(Null{})};
    case Marker::False: return {Value(false)};
    case Marker::True: return {Value(true)};
    case Marker::Integer: {
        std::int64_t v = readU29();
        // Bit 28 is the sign: 0x1FFFFFFF becomes 536870911 - 536870912 = -1, and 0x10000000
        // becomes -268435456. The 64-bit v lets the subtraction go negative.
        if (v & 0x10000000) v -= 0x20000000;  // 29-bit two's complement
        return {Value(v)};
    }
    case Marker::Double: return {Value(readDouble())};
    case Marker::String: return {Value(readString())};
    case Marker::XmlDocument: return readText<XmlDocument>();
    case Marker::Date: return readDate();
    case Marker::Array: return readArray();
    case Marker::Object: return readObject();
    case Marker::Xml: return readText<Xml>();
    case Marker::ByteArray: return readByteArray();
    case Marker::VectorInt:
    case Marker::VectorUint:
    case Marker::VectorDouble:
    case Marker::VectorObject: return readVector(marker);
    case Marker::Dictionary: return readDictionary();
    }
    failAt("amf: unknown marker " + hexByte(marker), start);
}

// The low bit of the U29 tells the two forms apart: 7 (binary 111) is inline with header 3, while
// 4 (binary 100) refers to entry 2. A reference hands back the weight of the whole entry, so a
// shared node is counted again at each use.
bool Decoder::readReference(Read& read, std::uint32_t& header) {
    std::size_t start = pos_;
    std::uint32_t u = readU29();
    if (u & 1) {
        header = u >> 1;
        return false;
    }
    std::uint32_t index = u >> 1;
    if (index >= objects_.size()) {
        failAt("amf: object reference " + std::to_string(index) + " out of range (table holds " +
                   std::to_string(objects_.size()) + ")",
               start);
    }
    const Entry& entry = objects_[index];
    // An open container has no final weight yet, and accepting it would let a value contain
    // itself; refusing it keeps the result free of cycles.
    if (!entry.complete) failAt("amf: object reference " + std::to_string(index) + " to a value still being read", start);
    read = {entry.value, entry.weight};
    return true;
}

// The index is taken before the contents are read, so an outer container gets a lower index than
// the nodes inside it. Encoder::writeNode numbers nodes in the same order.
std::size_t Decoder::enter(Value node) {
    // The slot and the table share the node with the caller, so what the caller adds later shows
    // in both.
    if (slot_) *slot_ = node;
    slot_ = nullptr;
    objects_.push_back({std::move(node)});
    return objects_.size() - 1;
}

// Takes an index because objects_ may have grown and moved its entries while the contents were
// read; a reference kept from enter could dangle.
Decoder::Read Decoder::finish(std::size_t index, std::uint64_t weight) {
    Entry& entry = objects_[index];
    entry.weight = weight;
    entry.complete = true;
    return {entry.value, weight};
}

// Callers keep the result in a local until they return, so the level covers the nested items. They
// ask for it after readReference, so a reference uses up no level.
Nesting Decoder::deeper() {
    return Nesting(depth_, [this] { fail("amf: nesting deeper than " + std::to_string(kMaxDepth)); });
}

// If readValue throws, the assignment below is skipped and the slot keeps the partial container
// that enter put there. For scalars, that assignment is what fills the slot.
void Decoder::readItem(std::uint64_t& weight, Value& slot) {
    slot_ = &slot;
    Read item = readValue();
    slot_ = nullptr;
    slot = std::move(item.value);
    addWeight(weight, item.weight);
}

// Bounds the expanded size, since a few bytes of nested references can stand for a huge tree. An
// array of ten integers weighs 11; an outer array holding it once inline and nine times by
// reference weighs 1 + 10 * 11 = 111.
void Decoder::addWeight(std::uint64_t& total, std::uint64_t weight) {
    total += weight;
    if (total > kMaxExpandedValues) {
        fail("amf: more than " + std::to_string(kMaxExpandedValues) + " values once references are expanded");
    }
}

// The header bits left by readReference are, from the lowest: inline traits, externalizable,
// dynamic, then the sealed member count. A U29 of 0x23 leaves header 17 (binary 10001): inline
// traits, not dynamic, 17 >> 3 = 2 members.
Decoder::Read Decoder::readObject() {
    Read read;
    std::uint32_t header;
    std::size_t traitsStart = pos_;
    if (readReference(read, header)) return read;
    auto nesting = deeper();
    auto object = std::make_shared<Object>();
    std::size_t index = enter(object);

    const Traits* traits;
    if ((header & 1) == 0) {  // traits reference
        std::uint32_t traitsIndex = header >> 1;
        if (traitsIndex >= traits_.size()) {
            failAt("amf: traits reference " + std::to_string(traitsIndex) + " out of range (table holds " +
                       std::to_string(traits_.size()) + ")",
                   traitsStart);
        }
        traits = &traits_[traitsIndex];
    } else if (header & 2) {
        // Read only to name the class in the error.
        std::string className = readString();
        failAt("amf: externalizable traits (class '" + className + "') are not supported", traitsStart);
    } else {
        Traits inlineTraits;
        inlineTraits.dynamic = (header & 4) != 0;
        std::uint32_t count = header >> 3;
        inlineTraits.className = readString();
        // A sealed member takes at least two bytes, one for its name here and one for its value
        // later.
        need(count, 2, "sealed members");
        for (std::uint32_t i = 0; i < count; ++i) inlineTraits.names.push_back(readString());
        traits_.push_back(std::move(inlineTraits));
        traits = &traits_.back();
    }
    object->className = traits->className;
    object->dynamic = traits->dynamic;
    std::vector<std::string> names = traits->names;  // the table may grow while members are read
    // Repeated for the traits reference case, where a few header bytes can call for a long list of
    // members.
    need(names.size(), 1, "sealed member values");

    std::uint64_t weight = 1;
    for (auto& name : names) {
        // The member is appended with its name first, so a failure inside the value still leaves
        // the name in place. The reference to the slot holds because sealed does not grow again
        // until readItem returns.
        readItem(weight, object->sealed.emplace_back(std::move(name), Value()).second);
    }
    if (object->dynamic) {
        // An empty name ends the list, so it cannot be a member's name.
        for (std::string name = readString(); !name.empty(); name = readString()) {
            readItem(weight, object->dynamicMembers.emplace_back(std::move(name), Value()).second);
        }
    }
    return finish(index, weight);
}

// The header carries the dense count, but the named entries come first, up to an empty name, and
// the dense items follow.
Decoder::Read Decoder::readArray() {
    Read read;
    std::uint32_t count;
    if (readReference(read, count)) return read;
    auto nesting = deeper();
    auto array = std::make_shared<Array>();
    std::size_t index = enter(array);
    std::uint64_t weight = 1;
    for (std::string name = readString(); !name.empty(); name = readString()) {
        readItem(weight, array->assoc.emplace_back(std::move(name), Value()).second);
    }
    // Checked only here because the named part has used up bytes since the count was read.
    need(count, 1, "array items");
    for (std::uint32_t i = 0; i < count; ++i) {
        readItem(weight, array->dense.emplace_back());
    }
    return finish(index, weight);
}

Decoder::Read Decoder::readVector(std::uint8_t marker) {
    Read read;
    std::uint32_t count;
    if (readReference(read, count)) return read;
    auto nesting = deeper();
    auto vector = std::make_shared<Vector>();
    std::size_t index = enter(vector);
    // Relies on the four vector markers being consecutive and in the order of VectorKind.
    vector->kind = static_cast<VectorKind>(marker - static_cast<std::uint8_t>(Marker::VectorInt));
    vector->fixed = readByte() != 0;
    std::uint64_t weight = 1;
    switch (vector->kind) {
    case VectorKind::Int:
        need(count, 4, "int vector items");
        // The bytes 0xFFFFFFFF give -1 here and 4294967295 in the Uint case below.
        for (std::uint32_t i = 0; i < count; ++i) vector->items.emplace_back(std::int64_t{static_cast<std::int32_t>(readU32())});
        break;
    case VectorKind::Uint:
        need(count, 4, "uint vector items");
        for (std::uint32_t i = 0; i < count; ++i) vector->items.emplace_back(std::int64_t{readU32()});
        break;
    case VectorKind::Double:
        need(count, 8, "double vector items");
        for (std::uint32_t i = 0; i < count; ++i) vector->items.emplace_back(readDouble());
        break;
    case VectorKind::Object:
        vector->typeName = readString();
        need(count, 1, "vector items");
        for (std::uint32_t i = 0; i < count; ++i) {
            readItem(weight, vector->items.emplace_back());
        }
        // These items were weighed one by one in readItem, so the addWeight for plain numbers must
        // be skipped.
        return finish(index, weight);
    }
    addWeight(weight, count);
    return finish(index, weight);
}

Decoder::Read Decoder::readDictionary() {
    Read read;
    std::uint32_t count;
    if (readReference(read, count)) return read;
    auto nesting = deeper();
    auto dictionary = std::make_shared<Dictionary>();
    std::size_t index = enter(dictionary);
    dictionary->weak = readByte() != 0;
    // At least one byte for the key and one for the value.
    need(count, 2, "dictionary entries");
    std::uint64_t weight = 1;
    for (std::uint32_t i = 0; i < count; ++i) {
        auto& entry = dictionary->entries.emplace_back();
        readItem(weight, entry.first);
        readItem(weight, entry.second);
    }
    return finish(index, weight);
}

// A text node holds no other nodes, so it can enter the table once it is complete: no other node
// can take its index in between. The bytes are copied as they are, with no check of their
// encoding.
template <class Node>
Decoder::Read Decoder::readText() {
    Read read;
    std::uint32_t length;
    if (readReference(read, length)) return read;
    need(length, 1, "text bytes");
    auto node = std::make_shared<Node>();
    node->text.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return finish(enter(node), 1);
}

Decoder::Read Decoder::readByteArray() {
    Read read;
    std::uint32_t length;
    if (readReference(read, length)) return read;
    need(length, 1, "byte array bytes");
    auto node = std::make_shared<ByteArray>();
    node->bytes.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                       bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + length));
    pos_ += length;
    return finish(enter(node), 1);
}

// Only the reference bit of the header matters; the other bits of an inline date are ignored.
Decoder::Read Decoder::readDate() {
    Read read;
    std::uint32_t unused;
    if (readReference(read, unused)) return read;
    auto node = std::make_shared<Date>();
    node->millis = readDouble();
    return finish(enter(node), 1);
}

// Serves class names, member names and string values alike, all sharing one table. XML text and
// byte arrays do not pass through it.
std::string Decoder::readString() {
    std::size_t start = pos_;
    std::uint32_t u = readU29();
    if ((u & 1) == 0) {
        std::uint32_t index = u >> 1;
        if (index >= strings_.size()) {
            failAt("amf: string reference " + std::to_string(index) + " out of range (table holds " +
                       std::to_string(strings_.size()) + ")",
                   start);
        }
        return strings_[index];
    }
    std::uint32_t length = u >> 1;
    if (length == 0) return {};  // the empty string never enters the table
    need(length, 1, "string bytes");
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    strings_.push_back(text);
    return text;
}

// The first three bytes give 7 bits each and a set high bit means another follows; a fourth byte
// gives all 8, making 29. For example 0x81 0x00 is (1 << 7) | 0 = 128.
std::uint32_t Decoder::readU29() {
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        std::uint8_t byte = readByte();
        if ((byte & 0x80) == 0) return (value << 7) | byte;
        value = (value << 7) | (byte & 0x7F);
    }
    return (value << 8) | readByte();
}

std::uint8_t Decoder::readByte() {
    if (left() < 1) fail("amf: truncated, a byte is missing");
    return bytes_[pos_++];
}

// Big-endian. Checking all four bytes up front makes the error point at the start of the number.
std::uint32_t Decoder::readU32() {
    if (left() < 4) fail("amf: truncated, 4 bytes needed");
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | bytes_[pos_++];
    return value;
}

double Decoder::readDouble() {
    if (left() < 8) fail("amf: truncated, 8 bytes of a double needed");
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | bytes_[pos_++];
    return std::bit_cast<double>(bits);
}

// Called before loops and copies sized by the input, with unit as the least bytes one item can
// take. The product is 64-bit: counts come from a U29 and unit is at most 8, so it cannot
// overflow.
void Decoder::need(std::uint64_t count, std::uint64_t unit, const char* what) {
    if (count * unit > left()) {
        fail("amf: " + std::to_string(count) + " " + what + " claimed, but only " + std::to_string(left()) +
             " bytes are left");
    }
}

void Decoder::fail(const std::string& message) const { failAt(message, pos_); }

void Decoder::failAt(const std::string& message, std::size_t offset) const { throw DecodeError(message, offset); }

}  // namespace amf
