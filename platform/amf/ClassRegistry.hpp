#pragma once

// Class aliases: a registry from an alias to a C++ record type with its members in
// declared order, so that a record tree is written as typed objects and read back.
//
//   amf::ClassRegistry classes;
//   classes.registerClass<PartRecord>("PartAlias", {
//       {"name", &PartRecord::name},
//       {"status", &PartRecord::status, amf::FieldOption::EmptyAsNull},
//       {"score", &PartRecord::score},
//   });
//   std::vector<std::uint8_t> bytes = classes.encode(record);
//   PartRecord back = classes.decode<PartRecord>(bytes);
//
// Members map by type: std::string (string), bool, integers (integer, or double beyond 29
// bits), floating point (double), std::vector<E> (Vector.<int> for std::int32_t,
// Vector.<uint> for std::uint32_t, Vector.<Number> for double, otherwise an object vector
// named by E's alias), std::shared_ptr<E> (null when empty) and registered records (typed
// objects). Reading takes members by name in whatever order they come, skips unknown
// ones, leaves a member at its default when it is missing, null or undefined, and reads
// an object of an unknown or empty alias as the record expected where it stands.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/amf/DecodeError.hpp"
#include "platform/amf/Decoder.hpp"
#include "platform/amf/EncodeError.hpp"
#include "platform/amf/Encoder.hpp"
#include "platform/amf/Value.hpp"

namespace amf {

class ClassRegistry;

enum class FieldOption {
    None,
    EmptyAsNull,  // an empty string member is written as null
};

// How one member type becomes a value and back. Records use the primary template.
template <class M>
struct Convert {
    static Value to(const M& member, const ClassRegistry& classes);
    static void from(const Value& value, M& member, const ClassRegistry& classes);
    static std::string typeName(const ClassRegistry& classes);
};

class ClassRegistry {
public:
    template <class T>
    struct Field {
        template <class M>
        Field(std::string name, M T::*member, FieldOption option = FieldOption::None);

        std::string name;
        std::function<Value(const T&, const ClassRegistry&)> get;
        std::function<void(T&, const Value&, const ClassRegistry&)> set;
    };

    // Throws std::logic_error when the alias or the type is registered already.
    template <class T>
    void registerClass(std::string alias, std::vector<Field<T>> fields);

    bool isRegistered(const std::string& alias) const { return types_.count(alias) != 0; }
    template <class T>
    const std::string& aliasOf() const { return entry<T>().alias; }

    template <class T>
    Value toValue(const T& record) const;
    template <class T>
    T fromValue(const Value& value) const;

    template <class T>
    std::vector<std::uint8_t> encode(const T& record) const { return Encoder::encode(toValue(record)); }
    template <class T>
    T decode(std::span<const std::uint8_t> bytes) const { return fromValue<T>(Decoder::decode(bytes)); }

private:
    struct Entry {
        std::string alias;
        std::shared_ptr<const void> fields;  // the std::vector<Field<T>> of the record type
    };

    template <class T>
    const Entry& entry() const;
    // Throws unless the object's alias is the record's own, unknown or empty.
    void checkAlias(const Object& object, const std::string& expected) const;

    std::map<std::type_index, Entry> entries_;
    std::map<std::string, std::type_index> types_;
};

// --- implementation ---

namespace detail {

[[noreturn]] inline void mismatch(const char* expected, const Value& value) {
    static constexpr const char* kinds[] = {"undefined", "null", "a boolean", "an integer", "a double",
                                            "a string", "an object", "an array", "a date", "XML",
                                            "an XML document", "a byte array", "a vector", "a dictionary"};
    throw DecodeError(std::string("amf: expected ") + expected + ", found " + kinds[value.storage().index()]);
}

}  // namespace detail

template <class T>
template <class M>
ClassRegistry::Field<T>::Field(std::string memberName, M T::*member, FieldOption option)
    : name(std::move(memberName)) {
    if constexpr (std::is_same_v<M, std::string>) {
        get = [member, option](const T& record, const ClassRegistry& classes) {
            if (option == FieldOption::EmptyAsNull && (record.*member).empty()) return Value(Null{});
            return Convert<M>::to(record.*member, classes);
        };
    } else {
        get = [member](const T& record, const ClassRegistry& classes) { return Convert<M>::to(record.*member, classes); };
    }
    set = [member](T& record, const Value& value, const ClassRegistry& classes) {
        if (value.isNull() || value.isUndefined()) return;  // keeps the record's default
        Convert<M>::from(value, record.*member, classes);
    };
}

template <class T>
void ClassRegistry::registerClass(std::string alias, std::vector<Field<T>> fields) {
    std::type_index type(typeid(T));
    if (alias.empty()) throw std::logic_error("amf: a class alias cannot be empty");
    if (types_.count(alias) || entries_.count(type)) {
        throw std::logic_error("amf: class alias '" + alias + "' or its type is registered already");
    }
    types_.emplace(alias, type);
    entries_.emplace(type, Entry{std::move(alias), std::make_shared<const std::vector<Field<T>>>(std::move(fields))});
}

template <class T>
const ClassRegistry::Entry& ClassRegistry::entry() const {
    auto it = entries_.find(std::type_index(typeid(T)));
    if (it == entries_.end()) throw EncodeError(std::string("amf: no class alias registered for ") + typeid(T).name());
    return it->second;
}

template <class T>
Value ClassRegistry::toValue(const T& record) const {
    const Entry& e = entry<T>();
    const auto& fields = *static_cast<const std::vector<Field<T>>*>(e.fields.get());
    std::vector<Member> members;
    members.reserve(fields.size());
    for (const auto& field : fields) members.emplace_back(field.name, field.get(record, *this));
    return Value(makeObject(e.alias, std::move(members)));
}

template <class T>
T ClassRegistry::fromValue(const Value& value) const {
    const Entry& e = entry<T>();
    const auto* object = value.getIf<std::shared_ptr<Object>>();
    if (!object || !*object) detail::mismatch(("an object of class '" + e.alias + "'").c_str(), value);
    checkAlias(**object, e.alias);
    const auto& fields = *static_cast<const std::vector<Field<T>>*>(e.fields.get());
    T record{};
    for (const auto* members : {&(*object)->sealed, &(*object)->dynamicMembers}) {
        for (const auto& [name, member] : *members) {
            for (const auto& field : fields) {
                if (field.name == name) field.set(record, member, *this);
            }
        }
    }
    return record;
}


template <class M>
Value Convert<M>::to(const M& member, const ClassRegistry& classes) {
    return classes.toValue(member);
}
template <class M>
void Convert<M>::from(const Value& value, M& member, const ClassRegistry& classes) {
    member = classes.fromValue<M>(value);
}
template <class M>
std::string Convert<M>::typeName(const ClassRegistry& classes) {
    return classes.aliasOf<M>();
}

template <>
struct Convert<std::string> {
    static Value to(const std::string& s, const ClassRegistry&) { return Value(s); }
    static void from(const Value& value, std::string& s, const ClassRegistry&) {
        const auto* text = value.getIf<std::string>();
        if (!text) detail::mismatch("a string", value);
        s = *text;
    }
    static std::string typeName(const ClassRegistry&) { return "String"; }
};

template <>
struct Convert<bool> {
    static Value to(bool b, const ClassRegistry&) { return Value(b); }
    static void from(const Value& value, bool& b, const ClassRegistry&) {
        const auto* flag = value.getIf<bool>();
        if (!flag) detail::mismatch("a boolean", value);
        b = *flag;
    }
    static std::string typeName(const ClassRegistry&) { return "Boolean"; }
};

// Integers: written as integer when they fit 29 bits, as double otherwise; a double read
// into an integer is truncated toward zero.
template <std::integral M>
    requires(!std::is_same_v<M, bool>)
struct Convert<M> {
    static Value to(M m, const ClassRegistry&) { return Value(static_cast<std::int64_t>(m)); }
    static void from(const Value& value, M& m, const ClassRegistry&) {
        if (const auto* integer = value.getIf<std::int64_t>()) {
            if (std::in_range<M>(*integer)) {
                m = static_cast<M>(*integer);
                return;
            }
        } else if (const auto* real = value.getIf<double>()) {
            double truncated = std::trunc(*real);  // NaN fails both comparisons
            if (truncated >= static_cast<double>(std::numeric_limits<M>::min()) &&
                truncated < std::ldexp(1.0, std::numeric_limits<M>::digits)) {
                m = static_cast<M>(truncated);
                return;
            }
        } else {
            detail::mismatch("a number", value);
        }
        throw DecodeError("amf: a number out of the member's range");
    }
    static std::string typeName(const ClassRegistry&) { return std::is_signed_v<M> ? "int" : "uint"; }
};

template <std::floating_point M>
struct Convert<M> {
    static Value to(M m, const ClassRegistry&) { return Value(static_cast<double>(m)); }
    static void from(const Value& value, M& m, const ClassRegistry&) {
        if (const auto* real = value.getIf<double>()) {
            m = static_cast<M>(*real);
        } else if (const auto* integer = value.getIf<std::int64_t>()) {
            m = static_cast<M>(*integer);
        } else {
            detail::mismatch("a number", value);
        }
    }
    static std::string typeName(const ClassRegistry&) { return "Number"; }
};

template <class E>
struct Convert<std::shared_ptr<E>> {
    static Value to(const std::shared_ptr<E>& p, const ClassRegistry& classes) {
        return p ? Convert<E>::to(*p, classes) : Value(Null{});
    }
    static void from(const Value& value, std::shared_ptr<E>& p, const ClassRegistry& classes) {
        auto made = std::make_shared<E>();
        Convert<E>::from(value, *made, classes);
        p = std::move(made);
    }
    static std::string typeName(const ClassRegistry& classes) { return Convert<E>::typeName(classes); }
};

// Lists: a vector of the element kind; reading also takes the dense part of an array.
template <class E>
struct Convert<std::vector<E>> {
    static Value to(const std::vector<E>& list, const ClassRegistry& classes) {
        auto vector = std::make_shared<Vector>();
        if constexpr (std::is_same_v<E, std::int32_t>) {
            vector->kind = VectorKind::Int;
        } else if constexpr (std::is_same_v<E, std::uint32_t>) {
            vector->kind = VectorKind::Uint;
        } else if constexpr (std::is_same_v<E, double>) {
            vector->kind = VectorKind::Double;
        } else {
            vector->typeName = Convert<E>::typeName(classes);
        }
        vector->items.reserve(list.size());
        for (const auto& item : list) vector->items.push_back(Convert<E>::to(item, classes));
        return Value(std::move(vector));
    }
    static void from(const Value& value, std::vector<E>& list, const ClassRegistry& classes) {
        const std::vector<Value>* items = nullptr;
        if (const auto* vector = value.getIf<std::shared_ptr<Vector>>()) items = &(*vector)->items;
        if (const auto* array = value.getIf<std::shared_ptr<Array>>()) items = &(*array)->dense;
        if (!items) detail::mismatch("a list", value);
        list.clear();
        for (const auto& item : *items) {
            E element{};
            if (!item.isNull() && !item.isUndefined()) Convert<E>::from(item, element, classes);
            list.push_back(std::move(element));
        }
    }
    static std::string typeName(const ClassRegistry&) { return "*"; }
};

}  // namespace amf
