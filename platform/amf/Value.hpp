#pragma once

// The value model of the AMF 3 codec: one node per value kind the encoding knows.
//
// Scalars (undefined, null, booleans, integers, doubles, strings) are held by value.
// Every kind that the encoding keeps in its object table (objects, arrays, dates, XML,
// XML documents, byte arrays, vectors, dictionaries) is a shared node: writing the same
// node twice writes a reference the second time, and a decoded reference gives back the
// node it points to.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace amf {

class Value;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};

using Member = std::pair<std::string, Value>;

// An object: its class alias ("" for an anonymous object), the sealed members its traits
// name (in trait order) and the dynamic members after them.
struct Object {
    std::string className;
    bool dynamic = false;
    std::vector<Member> sealed;
    std::vector<Member> dynamicMembers;

    const Value* find(std::string_view name) const;
};

// An array: its associative part (in order) and its dense part.
struct Array {
    std::vector<Value> dense;
    std::vector<Member> assoc;
};

struct Date {
    double millis = 0;  // since the Unix epoch, UTC
};

struct Xml {
    std::string text;
};

struct XmlDocument {
    std::string text;
};

struct ByteArray {
    std::vector<std::uint8_t> bytes;
};

enum class VectorKind { Int, Uint, Double, Object };

// A vector. Items are integers for Int and Uint, doubles (or integers) for Double and
// any value for Object, whose element type name is typeName ("*" for any type).
struct Vector {
    VectorKind kind = VectorKind::Object;
    bool fixed = false;
    std::string typeName;
    std::vector<Value> items;
};

struct Dictionary {
    bool weak = false;
    std::vector<std::pair<Value, Value>> entries;
};

class Value {
public:
    using Storage = std::variant<Undefined, Null, bool, std::int64_t, double, std::string,
                                 std::shared_ptr<Object>, std::shared_ptr<Array>,
                                 std::shared_ptr<Date>, std::shared_ptr<Xml>,
                                 std::shared_ptr<XmlDocument>, std::shared_ptr<ByteArray>,
                                 std::shared_ptr<Vector>, std::shared_ptr<Dictionary>>;

    Value() = default;  // undefined
    Value(Undefined) {}
    Value(Null) : storage_(Null{}) {}
    Value(std::nullptr_t) : storage_(Null{}) {}
    Value(bool b) : storage_(b) {}
    template <std::integral I>
        requires(!std::is_same_v<I, bool>)
    Value(I i) : storage_(static_cast<std::int64_t>(i)) {}
    Value(double d) : storage_(d) {}
    Value(std::string s) : storage_(std::move(s)) {}
    Value(const char* s) : storage_(std::string(s)) {}
    template <class Node>
        requires std::is_constructible_v<Storage, std::shared_ptr<Node>>
    Value(std::shared_ptr<Node> node) : storage_(std::move(node)) {}

    template <class T>
    bool is() const { return std::holds_alternative<T>(storage_); }
    template <class T>
    const T* getIf() const { return std::get_if<T>(&storage_); }
    template <class T>
    T* getIf() { return std::get_if<T>(&storage_); }

    bool isUndefined() const { return is<Undefined>(); }
    bool isNull() const { return is<Null>(); }

    const Storage& storage() const { return storage_; }

    // Same kind and same contents, comparing shared nodes by what they hold.
    bool operator==(const Value& other) const;

private:
    Storage storage_;
};

// Builders for the shared nodes.
std::shared_ptr<Object> makeObject(std::string className, std::vector<Member> sealed);
std::shared_ptr<Object> makeAnonymous(std::vector<Member> dynamicMembers);
std::shared_ptr<Vector> makeObjectVector(std::string typeName, std::vector<Value> items);

}  // namespace amf
