/*
 * Converts between AMF values and JSON trees. Going out, toJson() visits a value, passes nodes to
 * the nodeJson() overloads, and those call toJson() again for their children. Coming in, a fresh
 * Builder walks the tree with build(), which hands objects to object() or special() and returns
 * each AMF value together with its weight. Containers add up the weights of their items and share
 * one depth counter, so both limits are checked while the value is being built. What cannot be
 * mapped ends in fail(), which throws with the position of the JSON value at fault.
 */
#include "tools/amf3tool/JsonMapping.hpp"

#include <cmath>
#include <limits>
#include <set>

#include "platform/amf/Encoder.hpp"
#include "platform/amf/Limits.hpp"
#include "platform/amf/Nesting.hpp"

namespace amf3tool {

namespace {

using amf::Value;

// Takes the object by value and returns it extended, so calls can be chained: for an AMF object,
// nodeJson() passes the result with the sealed members in again to add the dynamic ones.
Json::Object membersJson(Json::Object object, const std::vector<amf::Member>& members) {
    for (const auto& [name, value] : members) object.emplace_back(name, JsonMapping::toJson(value));
    return object;
}

Json itemsJson(const std::vector<Value>& items) {
    Json::Array array;
    for (const auto& item : items) array.push_back(JsonMapping::toJson(item));
    return array;
}

// JSON has no number for NaN or the infinities, so these become a "$double" object, which
// special() turns back into the double.
Json doubleJson(double value) {
    if (std::isnan(value)) return Json::Object{{"$double", std::string("NaN")}};
    if (std::isinf(value)) return Json::Object{{"$double", std::string(value > 0 ? "Infinity" : "-Infinity")}};
    return value;
}

// Milliseconds print as an integer when they are one.
Json millisJson(double millis) {
    // The bound lies below 2^53 (about 9.007e15), so the cast is exact. 1000.0 prints as 1000 and
    // 1.5 stays a double. NaN fails the first test and the infinities the second, so they go on to
    // doubleJson().
    if (std::trunc(millis) == millis && std::abs(millis) < 9e15) return static_cast<std::int64_t>(millis);
    return doubleJson(millis);
}

std::string hexOf(const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (auto b : bytes) {
        // High half first: 0xAF gives 10 and 15, hence "af".
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

Json nodeJson(const amf::Object& object) {
    return membersJson(membersJson(Json::Object{{"$class", object.className}}, object.sealed), object.dynamicMembers);
}

Json nodeJson(const amf::Array& array) {
    // The short form serves only while there are no named entries, since a plain JSON array has no
    // place for them.
    if (array.assoc.empty()) return itemsJson(array.dense);
    return Json::Object{{"$array", itemsJson(array.dense)}, {"$assoc", membersJson({}, array.assoc)}};
}

Json nodeJson(const amf::Date& date) { return Json::Object{{"$date", millisJson(date.millis)}}; }
Json nodeJson(const amf::Xml& xml) { return Json::Object{{"$xml", xml.text}}; }
Json nodeJson(const amf::XmlDocument& xml) { return Json::Object{{"$xmldoc", xml.text}}; }
Json nodeJson(const amf::ByteArray& bytes) { return Json::Object{{"$bytes", hexOf(bytes.bytes)}}; }

Json nodeJson(const amf::Vector& vector) {
    static const char* const kinds[] = {"int", "uint", "double"};
    // The number kinds index the table by their enum value, so its order must follow VectorKind.
    // An object vector is named by its type instead.
    std::string kind = vector.kind == amf::VectorKind::Object ? vector.typeName : kinds[static_cast<int>(vector.kind)];
    return Json::Object{{"$vector", kind}, {"fixed", vector.fixed}, {"items", itemsJson(vector.items)}};
}

Json nodeJson(const amf::Dictionary& dictionary) {
    Json::Array entries;
    for (const auto& [key, value] : dictionary.entries) {
        // Entries are written as two-element arrays because a key is itself an AMF value, while a
        // JSON member name can only be a string.
        entries.push_back(Json::Array{JsonMapping::toJson(key), JsonMapping::toJson(value)});
    }
    return Json::Object{{"$dictionary", std::move(entries)}, {"weak", dictionary.weak}};
}

// The position text is empty for a JSON value made in code, so the message then stands without a
// place. Being noreturn, this lets callers use a pointer right after their check and end a
// function without a return.
[[noreturn]] void fail(const Json& where, const std::string& message) {
    throw JsonError("JSON: " + message + where.position().text());
}

// Returns a reference into the JSON tree, not a copy, so it is valid only as long as the tree is.
// object() keeps a pointer to such a string.
const std::string& stringOf(const Json& json, const char* what) {
    const auto* text = json.getIf<std::string>();
    if (!text) fail(json, std::string(what) + " must be a string");
    return *text;
}

const Json::Array& arrayOf(const Json& json, const char* what) {
    const auto* array = json.getIf<Json::Array>();
    if (!array) fail(json, std::string(what) + " must be an array");
    return *array;
}

// Takes a pointer so that the result of find() can be passed straight in: a missing member counts
// as false, and one of another type is refused.
bool boolOf(const Json* json, const char* what) {
    if (!json) return false;
    const auto* flag = json->getIf<bool>();
    if (!flag) fail(*json, std::string(what) + " must be true or false");
    return *flag;
}

// The members of a special form other than its own keys are refused.
void onlyKeys(const Json::Object& object, std::set<std::string> keys) {
    for (const auto& member : object) {
        if (!keys.count(member.first)) {
            // front() names the special form, because special() picks the form by the first
            // member: {"$date": 0, "x": 1} reports "x" beside "$date".
            fail(member.second, "unexpected member \"" + member.first + "\" beside \"" + object.front().first + "\"");
        }
    }
}

// The JSON value is passed along only to give messages their position. Digits of either case are
// accepted: "AF" gives 10 << 4 | 15 = 175.
std::vector<std::uint8_t> bytesOf(const Json& json, const std::string& hex) {
    auto nibble = [&](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        fail(json, "\"$bytes\" holds a character that is not a hex digit");
    };
    // Checked before the loop, which takes two digits at each step.
    if (hex.size() % 2) fail(json, "\"$bytes\" needs an even number of hex digits");
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    }
    return bytes;
}

// Serves both XML node types, which are distinct types but are each filled through a text member.
template <class Node>
Value textFromJson(const Json& text, const char* what) {
    auto node = std::make_shared<Node>();
    node->text = stringOf(text, what);
    return node;
}

// Builds the AMF value of a JSON document and refuses, at the JSON value where it
// happens, what the AMF decoder would refuse to read back: containers nested deeper than
// it reads, or more values than it takes.
class Builder {
public:
    Value value(const Json& json) { return build(json).value; }

private:
    struct Built {
        Value value;
        std::uint64_t weight = 1;  // values it holds, itself included, as the decoder counts them
    };

    // Counts an item into its container's weight.
    void count(std::uint64_t& total, std::uint64_t weight, const Json& item) {
        total += weight;
        if (total > amf::kMaxExpandedValues) {
            fail(item, "more than " + std::to_string(amf::kMaxExpandedValues) + " values, more than a decoder reads");
        }
    }
    // Each container builder keeps the result in a local while its items are built. depth_ is the
    // one counter for all of them, and the callback reports the container that goes too deep.
    amf::Nesting deeper(const Json& json) {
        return amf::Nesting(depth_, [&] {
            fail(json, "containers nested deeper than " + std::to_string(amf::kMaxDepth) + ", deeper than a decoder reads");
        });
    }

    // Builds the elements in order, so value i comes from array[i], and adds their weights to the
    // caller's total. It does not count the container itself; the caller has done that.
    std::vector<Value> items(const Json::Array& array, std::uint64_t& weight) {
        std::vector<Value> values;
        for (const auto& item : array) {
            Built built = build(item);
            count(weight, built.weight, item);
            values.push_back(std::move(built.value));
        }
        return values;
    }

    // A number written as an integer is accepted too, since millisJson() prints whole milliseconds
    // that way: 1000 becomes 1000.0.
    double numberOf(const Json& json, const char* what) {
        if (const auto* integer = json.getIf<std::int64_t>()) return static_cast<double>(*integer);
        if (const auto* real = json.getIf<double>()) return *real;
        if (json.find("$double")) return *build(json).value.getIf<double>();
        fail(json, std::string(what) + " must be a number");
    }

    // Members other than "$class" are plain data here, even when one is named like a special form:
    // beside "$class", a "$date" is an ordinary member. "$class" and the member names add nothing
    // to the weight.
    Built object(const Json& json, const Json::Object& members) {
        auto nesting = deeper(json);
        const std::string* className = nullptr;
        std::vector<amf::Member> list;
        std::uint64_t weight = 1;
        for (const auto& [name, value] : members) {
            if (name == "$class") {
                className = &stringOf(value, "\"$class\"");
                continue;
            }
            Built built = build(value);
            count(weight, built.weight, value);
            list.emplace_back(name, std::move(built.value));
        }
        // The pointer is set by now, as build() comes here only after find("$class") has
        // succeeded. An empty name asks for an anonymous object.
        if (className->empty()) return {amf::makeAnonymous(std::move(list)), weight};
        return {amf::makeObject(*className, std::move(list)), weight};
    }

    Built vector(const Json& json, const Json::Object& members) {
        onlyKeys(members, {"$vector", "fixed", "items"});
        auto nesting = deeper(json);
        auto vector = std::make_shared<amf::Vector>();
        const std::string& kind = stringOf(*json.find("$vector"), "\"$vector\"");
        // The match is exact: any other string, "Int" included, is taken as the type name of an
        // object vector.
        vector->kind = kind == "int" ? amf::VectorKind::Int
                     : kind == "uint" ? amf::VectorKind::Uint
                     : kind == "double" ? amf::VectorKind::Double
                                        : amf::VectorKind::Object;
        if (vector->kind == amf::VectorKind::Object) vector->typeName = kind;
        vector->fixed = boolOf(json.find("fixed"), "\"fixed\"");
        std::uint64_t weight = 1;
        // Without "items" the vector stays empty and weighs 1.
        if (const Json* list = json.find("items")) {
            const auto& array = arrayOf(*list, "\"items\"");
            if (vector->kind == amf::VectorKind::Object) {
                vector->items = items(array, weight);
            } else {
                // A number vector's items are counted by their number, as the decoder does.
                std::uint64_t unused = 1;
                vector->items = items(array, unused);
                for (std::size_t i = 0; i < array.size(); ++i) {
                    // An empty fault text means the item fits the kind. items() kept the order, so
                    // array[i] is the source of items[i] and gives the message its position.
                    if (auto fault = amf::Encoder::vectorItemFault(vector->kind, vector->items[i]); !fault.empty()) {
                        fail(array[i], fault);
                    }
                }
                // back() needs at least one item, hence the test. Three ints bring the weight to 1
                // + 3 = 4.
                if (!array.empty()) count(weight, array.size(), array.back());
            }
        }
        return {vector, weight};
    }

    Built dictionary(const Json& json, const Json::Object& members) {
        onlyKeys(members, {"$dictionary", "weak"});
        auto nesting = deeper(json);
        auto dictionary = std::make_shared<amf::Dictionary>();
        dictionary->weak = boolOf(json.find("weak"), "\"weak\"");
        std::uint64_t weight = 1;
        for (const auto& entry : arrayOf(*json.find("$dictionary"), "\"$dictionary\"")) {
            const auto* pair = entry.getIf<Json::Array>();
            if (!pair || pair->size() != 2) fail(entry, "each \"$dictionary\" entry must be [key, value]");
            // The pair is read straight into the dictionary's weight and without deeper(), so the
            // JSON array around it counts neither as a value nor as a level: one entry of two
            // numbers gives 1 + 2 = 3. The size test above ensures that both values exist.
            auto values = items(*pair, weight);
            dictionary->entries.emplace_back(std::move(values[0]), std::move(values[1]));
        }
        return {dictionary, weight};
    }

    Built array(const Json& json, const Json::Object& members) {
        onlyKeys(members, {"$array", "$assoc"});
        auto nesting = deeper(json);
        auto array = std::make_shared<amf::Array>();
        // One weight runs through both parts: one named number and two dense ones give 1 + 1 + 2 =
        // 4.
        std::uint64_t weight = 1;
        if (const Json* assoc = json.find("$assoc")) {
            const auto* entries = assoc->getIf<Json::Object>();
            if (!entries) fail(*assoc, "\"$assoc\" must be an object");
            for (const auto& [name, value] : *entries) {
                // In AMF3 the empty string ends the named part of an array, so it cannot serve as
                // a name there.
                if (name.empty()) fail(value, "an \"$assoc\" entry needs a name");
                Built built = build(value);
                count(weight, built.weight, value);
                array->assoc.emplace_back(name, std::move(built.value));
            }
        }
        array->dense = items(arrayOf(*json.find("$array"), "\"$array\""), weight);
        return {array, weight};
    }

    // Chooses by the first member, so a form's own key must come first, while its companions may
    // follow in any order. build() has already refused an empty object, which front() relies on.
    Built special(const Json& json, const Json::Object& members) {
        const std::string& key = members.front().first;
        const Json& body = members.front().second;
        if (key == "$vector") return vector(json, members);
        if (key == "$dictionary") return dictionary(json, members);
        if (key == "$array") return array(json, members);
        // The forms from here on consist of a single member, and their results keep the default
        // weight of 1.
        onlyKeys(members, {key});
        if (key == "$undefined") {
            if (body.getIf<bool>() == nullptr || !*body.getIf<bool>()) fail(body, "\"$undefined\" must be true");
            return {Value(amf::Undefined{})};
        }
        if (key == "$double") {
            const std::string& name = stringOf(body, "\"$double\"");
            if (name == "NaN") return {std::numeric_limits<double>::quiet_NaN()};
            if (name == "Infinity") return {std::numeric_limits<double>::infinity()};
            if (name == "-Infinity") return {-std::numeric_limits<double>::infinity()};
            fail(body, "\"$double\" must be \"NaN\", \"Infinity\" or \"-Infinity\"");
        }
        if (key == "$date") {
            auto date = std::make_shared<amf::Date>();
            date->millis = numberOf(body, "\"$date\"");
            return {date};
        }
        if (key == "$xml") return {textFromJson<amf::Xml>(body, "\"$xml\"")};
        if (key == "$xmldoc") return {textFromJson<amf::XmlDocument>(body, "\"$xmldoc\"")};
        if (key == "$bytes") {
            auto bytes = std::make_shared<amf::ByteArray>();
            bytes->bytes = bytesOf(body, stringOf(body, "\"$bytes\""));
            return {bytes};
        }
        fail(json, "an object needs \"$class\" or one of the special members first, found \"" + key + "\"");
    }

    Built build(const Json& json) {
        return std::visit(
            [&](const auto& v) -> Built {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) {
                    return {Value(amf::Null{})};
                } else if constexpr (std::is_same_v<T, Json::Array>) {
                    auto nesting = deeper(json);
                    auto array = std::make_shared<amf::Array>();
                    std::uint64_t weight = 1;
                    array->dense = items(v, weight);
                    return {array, weight};
                } else if constexpr (std::is_same_v<T, Json::Object>) {
                    if (v.empty()) fail(json, "an empty object is no value; write {\"$class\": \"\"} for an anonymous object");
                    // Looked up among all members before the first one is considered, so "$class"
                    // decides wherever it stands.
                    if (json.find("$class")) return object(json, v);
                    return special(json, v);
                } else {
                    // Booleans, integers, doubles and strings arrive here in their stored type, so
                    // 1 is passed on as an integer and 1.0 as a double.
                    return {Value(v)};
                }
            },
            json.storage());
    }

    int depth_ = 0;
};

}  // namespace

Json JsonMapping::toJson(const Value& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, amf::Undefined>) {
                return Json::Object{{"$undefined", true}};
            } else if constexpr (std::is_same_v<T, amf::Null>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, double>) {
                return doubleJson(v);
            } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t> ||
                                 std::is_same_v<T, std::string>) {
                return v;
            } else {
                // The remaining alternatives are pointers to nodes. An empty pointer becomes JSON
                // null; otherwise the node's type selects the nodeJson() overload.
                return v ? nodeJson(*v) : Json(nullptr);
            }
        },
        value.storage());
}

// A new Builder for each call starts the depth at 0.
Value JsonMapping::fromJson(const Json& json) { return Builder().value(json); }

}  // namespace amf3tool
