/*
 * Builds shared AMF nodes, looks up object members by name and compares values by content. Value
 * equality first matches the variant kind, then hands both sides to sameAlternative, which
 * compares scalars directly and shared nodes through the sameNode overloads. Nodes holding other
 * values lead back into Value equality, so a comparison walks both trees together.
 */
#include "platform/amf/Value.hpp"

namespace amf {

namespace {

bool sameMembers(const std::vector<Member>& a, const std::vector<Member>& b) {
    return a == b;
}

bool sameNode(const Object& a, const Object& b) {
    return a.className == b.className && a.dynamic == b.dynamic && sameMembers(a.sealed, b.sealed) &&
           sameMembers(a.dynamicMembers, b.dynamicMembers);
}
bool sameNode(const Array& a, const Array& b) { return a.dense == b.dense && sameMembers(a.assoc, b.assoc); }
bool sameNode(const Date& a, const Date& b) { return a.millis == b.millis; }
bool sameNode(const Xml& a, const Xml& b) { return a.text == b.text; }
bool sameNode(const XmlDocument& a, const XmlDocument& b) { return a.text == b.text; }
bool sameNode(const ByteArray& a, const ByteArray& b) { return a.bytes == b.bytes; }
bool sameNode(const Vector& a, const Vector& b) {
    return a.kind == b.kind && a.fixed == b.fixed && a.typeName == b.typeName && a.items == b.items;
}
bool sameNode(const Dictionary& a, const Dictionary& b) { return a.weak == b.weak && a.entries == b.entries; }

template <class T>
bool sameAlternative(const T& a, const T& b) {
    // The requires test picks the alternatives that are pointers to a node type with a sameNode
    // overload; scalars and strings cannot pass it.
    if constexpr (requires { *a; sameNode(*a, *b); }) {
        // One shared node equals itself without a walk, even a Date holding NaN, though two
        // separate NaN dates differ.
        if (a == b) return true;
        if (!a || !b) return false;
        return sameNode(*a, *b);
    } else {
        return a == b;
    }
}

}  // namespace

// Sealed members are searched first, so they win over a dynamic member of the same name. The
// pointer refers into the object's own list and dangles once that list reallocates.
const Value* Object::find(std::string_view name) const {
    for (const auto& list : {&sealed, &dynamicMembers}) {
        for (const auto& [key, value] : *list) {
            if (key == name) return &value;
        }
    }
    return nullptr;
}

bool Value::operator==(const Value& other) const {
    // Equal indexes make the std::get below certain to succeed. Integer 1 and double 1.0 are
    // different kinds, so they compare unequal.
    if (storage_.index() != other.storage_.index()) return false;
    return std::visit(
        [&](const auto& mine) {
            using T = std::decay_t<decltype(mine)>;
            return sameAlternative(mine, std::get<T>(other.storage_));
        },
        storage_);
}

std::shared_ptr<Object> makeObject(std::string className, std::vector<Member> sealed) {
    auto object = std::make_shared<Object>();
    object->className = std::move(className);
    object->sealed = std::move(sealed);
    return object;
}

std::shared_ptr<Object> makeAnonymous(std::vector<Member> dynamicMembers) {
    auto object = std::make_shared<Object>();
    object->dynamic = true;
    object->dynamicMembers = std::move(dynamicMembers);
    return object;
}

std::shared_ptr<Vector> makeObjectVector(std::string typeName, std::vector<Value> items) {
    auto vector = std::make_shared<Vector>();
    vector->typeName = std::move(typeName);
    vector->items = std::move(items);
    return vector;
}

}  // namespace amf
