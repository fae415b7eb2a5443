/*
 * Writes a tree of values as bytes in one depth-first pass, appending to out_. write picks the
 * marker by the value's type and sends nodes through writeNode, which emits either a back
 * reference or the body. String, traits and node indexes are given out in the order the decoder
 * fills its own tables, so a change to the order of writes here needs the same change there.
 * Weights travel back up as return values, so that the size limit is checked as the decoder checks
 * it.
 */
#include "platform/amf/Encoder.hpp"

#include <bit>
#include <limits>

#include "platform/amf/EncodeError.hpp"
#include "platform/amf/Limits.hpp"
#include "platform/amf/Marker.hpp"
#include "platform/amf/Nesting.hpp"

namespace amf {

namespace {

// The first number too large for a U29. Less one it is the 29-bit mask, and shifted right it
// bounds fields that share the U29 with flag bits: by 1 for lengths, by 4 for member counts.
constexpr std::uint32_t kU29Limit = std::uint32_t{1} << 29;

void marker(std::vector<std::uint8_t>& out, Marker m) { out.push_back(static_cast<std::uint8_t>(m)); }

}  // namespace

// A fresh encoder for each call, so the reference tables start empty and the result can be read on
// its own.
std::vector<std::uint8_t> Encoder::encode(const Value& value) {
    Encoder encoder;
    encoder.write(value);
    // Returning a member of a local would copy it without the explicit move.
    return std::move(encoder.out_);
}

// The caller has already written the marker, which a reference needs too. Nodes are matched by
// address: two equal but separate nodes are both written in full. A reference returns the node's
// whole weight, because the decoder counts it again at each use.
template <class WriteNode>
std::uint64_t Encoder::writeNode(const void* node, WriteNode body) {
    if (auto it = objects_.find(node); it != objects_.end()) {
        // A finished node weighs at least 1, so 0 means that its body is still being written
        // further up the call stack.
        if (it->second.weight == 0) throw EncodeError("amf: a value that holds itself cannot be read back");
        writeU29(it->second.index << 1);
        return it->second.weight;
    }
    auto index = static_cast<std::uint32_t>(objects_.size());
    // Registered before the body runs, so this node's index is lower than those of the nodes
    // inside it, and a loop back to it is found.
    objects_.emplace(node, Written{index});
    const std::uint64_t weight = body();
    objects_[node].weight = weight;
    return weight;
}

std::uint64_t Encoder::write(const Value& value) {
    return std::visit(
        [this](const auto& v) -> std::uint64_t {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Undefined>) {
                marker(out_, Marker::Undefined);
            } else if constexpr (std::is_same_v<T, Null>) {
                marker(out_, Marker::Null);
            } else if constexpr (std::is_same_v<T, bool>) {
                marker(out_, v ? Marker::True : Marker::False);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                // The mask keeps the low 29 bits in two's complement: -1 is written as 0x1FFFFFFF,
                // which readValue turns back into -1. An integer outside the range goes out as a
                // double and is read back as one.
                if (v >= kIntegerMin && v <= kIntegerMax) {
                    marker(out_, Marker::Integer);
                    writeU29(static_cast<std::uint32_t>(v) & (kU29Limit - 1));
                } else {
                    marker(out_, Marker::Double);
                    writeDouble(static_cast<double>(v));
                }
            } else if constexpr (std::is_same_v<T, double>) {
                marker(out_, Marker::Double);
                writeDouble(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                marker(out_, Marker::String);
                writeString(v);
            } else {
                if (!v) {  // an empty node pointer stands for null
                    marker(out_, Marker::Null);
                    return 1;
                }
                using Node = typename T::element_type;
                if constexpr (std::is_same_v<Node, Object>) {
                    marker(out_, Marker::Object);
                    return writeNode(v.get(), [&] { return writeObject(*v); });
                } else if constexpr (std::is_same_v<Node, Array>) {
                    marker(out_, Marker::Array);
                    return writeNode(v.get(), [&] { return writeArray(*v); });
                } else if constexpr (std::is_same_v<Node, Date>) {
                    marker(out_, Marker::Date);
                    return writeNode(v.get(), [&] {
                        // A U29 of 1 is the inline flag alone; a date has no length to put in the
                        // other bits.
                        writeU29(1);
                        writeDouble(v->millis);
                        return std::uint64_t{1};
                    });
                } else if constexpr (std::is_same_v<Node, Xml>) {
                    marker(out_, Marker::Xml);
                    return writeNode(v.get(), [&] { writeText(v->text); return std::uint64_t{1}; });
                } else if constexpr (std::is_same_v<Node, XmlDocument>) {
                    marker(out_, Marker::XmlDocument);
                    return writeNode(v.get(), [&] { writeText(v->text); return std::uint64_t{1}; });
                } else if constexpr (std::is_same_v<Node, ByteArray>) {
                    marker(out_, Marker::ByteArray);
                    return writeNode(v.get(), [&] {
                        writeInlineLength(v->bytes.size());
                        out_.insert(out_.end(), v->bytes.begin(), v->bytes.end());
                        return std::uint64_t{1};
                    });
                } else if constexpr (std::is_same_v<Node, Vector>) {
                    // Indexed by the numeric value of VectorKind, so the order here must follow
                    // that enum.
                    static constexpr Marker kinds[] = {Marker::VectorInt, Marker::VectorUint,
                                                       Marker::VectorDouble, Marker::VectorObject};
                    marker(out_, kinds[static_cast<int>(v->kind)]);
                    return writeNode(v.get(), [&] { return writeVector(*v); });
                } else {
                    // A node type added to Value without a branch of its own stops the build here
                    // instead of being written as a dictionary.
                    static_assert(std::is_same_v<Node, Dictionary>);
                    marker(out_, Marker::Dictionary);
                    return writeNode(v.get(), [&] { return writeDictionary(*v); });
                }
            }
            // Reached by the scalars, which count as one value each; the node branches have
            // returned their own weight.
            return 1;
        },
        value.storage());
}

// Object vectors take any item, and double vectors take integers as well, which writeVector
// converts. For the integer kinds, -1 passes as Int but not as Uint, and 3000000000 the other way
// round. The bounds are 64-bit so that both ranges fit one comparison.
std::string Encoder::vectorItemFault(VectorKind kind, const Value& item) {
    const auto* integer = item.getIf<std::int64_t>();
    if (kind == VectorKind::Object) return {};
    if (kind == VectorKind::Double) return integer || item.is<double>() ? "" : "a double vector holds only numbers";
    const bool isInt = kind == VectorKind::Int;
    const std::int64_t low = isInt ? std::numeric_limits<std::int32_t>::min() : 0;
    const std::int64_t high =
        isInt ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::uint32_t>::max();
    if (integer && *integer >= low && *integer <= high) return {};
    return std::string("an ") + (isInt ? "int" : "uint") + " vector item must be an integer from " +
           std::to_string(low) + " to " + std::to_string(high);
}

// The total is checked after each addition, so an oversized tree is given up before the rest of it
// is walked.
void Encoder::count(std::uint64_t& total, std::uint64_t weight) {
    total += weight;
    if (total > kMaxExpandedValues) {
        throw EncodeError("amf: more than " + std::to_string(kMaxExpandedValues) +
                          " values once references are expanded");
    }
}

// A traits block is the class name, the dynamic flag and the sealed names in order. Objects that
// agree in all three share one block and then write only their values, so the same names in
// another order make a new block.
std::uint64_t Encoder::writeObject(const Object& object) {
    Nesting nesting(depth_, [] { throw EncodeError("amf: values nested deeper than " + std::to_string(kMaxDepth)); });
    // Without traits marked dynamic there would be no place for the dynamic members, so having
    // some is enough to set the flag.
    bool dynamic = object.dynamic || !object.dynamicMembers.empty();
    std::vector<std::string> names;
    names.reserve(object.sealed.size());
    for (const auto& member : object.sealed) names.push_back(member.first);

    TraitsKey key{object.className, dynamic, names};
    if (auto it = traits_.find(key); it != traits_.end()) {
        // From the lowest bit: 1 for an inline object, 0 for a traits reference, then the index.
        // Index 3 gives binary 1101; readObject sees header 6, whose low bit is 0, and takes 6 >>
        // 1 = 3.
        writeU29((it->second << 2) | 0b01);
    } else {
        // Four flag bits leave 25 of the 29 for the count.
        if (names.size() >= (kU29Limit >> 4)) throw EncodeError("amf: too many sealed members");
        auto index = static_cast<std::uint32_t>(traits_.size());
        traits_.emplace(std::move(key), index);
        // Two sealed members give 0x23, or 0x2B when dynamic. Bit 2 stays 0, since the decoder
        // refuses externalizable traits.
        writeU29((static_cast<std::uint32_t>(names.size()) << 4) | (dynamic ? 0b1000u : 0u) | 0b011u);
        writeString(object.className);
        for (const auto& name : names) writeString(name);
    }
    std::uint64_t weight = 1;
    // Values go out without names; the reader pairs them with the names in the traits by position.
    for (const auto& member : object.sealed) count(weight, write(member.second));
    if (dynamic) {
        for (const auto& [name, value] : object.dynamicMembers) {
            // An empty name would be read as the end of the member list and shift everything after
            // it.
            if (name.empty()) throw EncodeError("amf: a dynamic member needs a name");
            writeString(name);
            count(weight, write(value));
        }
        writeString("");
    }
    return weight;
}

// The dense count is written first although the dense items come last, after the named entries and
// the empty string that ends them.
std::uint64_t Encoder::writeArray(const Array& array) {
    Nesting nesting(depth_, [] { throw EncodeError("amf: values nested deeper than " + std::to_string(kMaxDepth)); });
    writeInlineLength(array.dense.size());
    std::uint64_t weight = 1;
    for (const auto& [name, value] : array.assoc) {
        if (name.empty()) throw EncodeError("amf: an associative array entry needs a name");
        writeString(name);
        count(weight, write(value));
    }
    writeString("");
    for (const auto& item : array.dense) count(weight, write(item));
    return weight;
}

std::uint64_t Encoder::writeVector(const Vector& vector) {
    Nesting nesting(depth_, [] { throw EncodeError("amf: values nested deeper than " + std::to_string(kMaxDepth)); });
    writeInlineLength(vector.items.size());
    writeByte(vector.fixed ? 1 : 0);
    std::uint64_t weight = 1;
    if (vector.kind == VectorKind::Object) {
        writeString(vector.typeName);
        for (const auto& item : vector.items) count(weight, write(item));
        return weight;
    }
    // Number items weigh one each, so they are counted at once and an oversized vector fails
    // before its items are written.
    count(weight, vector.items.size());
    for (const auto& item : vector.items) {
        // Also guards the dereferences below: once it passes, integer is set for the int and uint
        // kinds, and a double vector's item is either a double or an integer.
        if (auto fault = vectorItemFault(vector.kind, item); !fault.empty()) throw EncodeError("amf: " + fault);
        const auto* integer = item.getIf<std::int64_t>();
        if (vector.kind == VectorKind::Double) {
            const auto* real = item.getIf<double>();
            writeDouble(real ? *real : static_cast<double>(*integer));
        } else {
            // A negative int becomes its two's complement bits: -1 is written as FF FF FF FF.
            writeU32(static_cast<std::uint32_t>(*integer));
        }
    }
    return weight;
}

std::uint64_t Encoder::writeDictionary(const Dictionary& dictionary) {
    Nesting nesting(depth_, [] { throw EncodeError("amf: values nested deeper than " + std::to_string(kMaxDepth)); });
    writeInlineLength(dictionary.entries.size());
    writeByte(dictionary.weak ? 1 : 0);
    std::uint64_t weight = 1;
    for (const auto& [key, value] : dictionary.entries) {
        count(weight, write(key));
        count(weight, write(value));
    }
    return weight;
}

// Does not use the string table, so the reader must not count this text as a string entry; repeats
// are shared only when the node itself is.
void Encoder::writeText(const std::string& text) {
    writeInlineLength(text.size());
    out_.insert(out_.end(), text.begin(), text.end());
}

// The table grows only when a non-empty string is written inline, just as readString grows its
// own. Adding an entry at another point would make later indexes name the wrong strings.
void Encoder::writeString(const std::string& text) {
    if (text.empty()) {  // the empty string is never a reference
        writeU29(1);
        return;
    }
    if (auto it = strings_.find(text); it != strings_.end()) {
        writeU29(it->second << 1);
        return;
    }
    writeInlineLength(text.size());
    out_.insert(out_.end(), text.begin(), text.end());
    auto index = static_cast<std::uint32_t>(strings_.size());
    strings_.emplace(text, index);
}

// The bound is tested on the full size_t, before the cast could cut off high bits. A length of 5
// is written as 11, and the reader gets 11 >> 1 = 5.
void Encoder::writeInlineLength(std::size_t length) {
    if (length >= (kU29Limit >> 1)) throw EncodeError("amf: length " + std::to_string(length) + " is beyond 2^28 - 1");
    writeU29((static_cast<std::uint32_t>(length) << 1) | 1);
}

// Uses the shortest form that fits, with the high bit set on the bytes that have another after
// them. 300 becomes 0x82 0x2C: 300 >> 7 is 2, and the low seven bits are 44. In the four-byte form
// the last byte carries 8 bits, so the shifts are 22, 15 and 8 rather than multiples of 7.
void Encoder::writeU29(std::uint32_t value) {
    if (value < 0x80) {
        writeByte(static_cast<std::uint8_t>(value));
    } else if (value < 0x4000) {
        writeByte(static_cast<std::uint8_t>((value >> 7) | 0x80));
        writeByte(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < 0x200000) {
        writeByte(static_cast<std::uint8_t>((value >> 14) | 0x80));
        writeByte(static_cast<std::uint8_t>(((value >> 7) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < kU29Limit) {
        writeByte(static_cast<std::uint8_t>((value >> 22) | 0x80));
        writeByte(static_cast<std::uint8_t>(((value >> 15) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(((value >> 8) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(value & 0xFF));
    } else {
        throw EncodeError("amf: " + std::to_string(value) + " does not fit 29 bits");
    }
}

// Most significant byte first, matching Decoder::readU32.
void Encoder::writeU32(std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) writeByte(static_cast<std::uint8_t>(value >> shift));
}

// Copies the bit pattern and does no conversion, so NaN payloads and negative zero are written as
// they stand.
void Encoder::writeDouble(double value) {
    auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) writeByte(static_cast<std::uint8_t>(bits >> shift));
}

}  // namespace amf
