#include "tools/amf3tool/JsonMapping.hpp"

#include <cmath>
#include <limits>
#include <set>

namespace amf3tool {

namespace {

using amf::Value;

Json::Object membersJson(Json::Object object, const std::vector<amf::Member>& members) {
    for (const auto& [name, value] : members) object.emplace_back(name, JsonMapping::toJson(value));
    return object;
}

Json itemsJson(const std::vector<Value>& items) {
    Json::Array array;
    for (const auto& item : items) array.push_back(JsonMapping::toJson(item));
    return array;
}

Json doubleJson(double value) {
    if (std::isnan(value)) return Json::Object{{"$double", std::string("NaN")}};
    if (std::isinf(value)) return Json::Object{{"$double", std::string(value > 0 ? "Infinity" : "-Infinity")}};
    return value;
}

// Milliseconds print as an integer when they are one.
Json millisJson(double millis) {
    if (std::trunc(millis) == millis && std::abs(millis) < 9e15) return static_cast<std::int64_t>(millis);
    return doubleJson(millis);
}

std::string hexOf(const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (auto b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

Json nodeJson(const amf::Object& object) {
    return membersJson(membersJson(Json::Object{{"$class", object.className}}, object.sealed), object.dynamicMembers);
}

Json nodeJson(const amf::Array& array) {
    if (array.assoc.empty()) return itemsJson(array.dense);
    return Json::Object{{"$array", itemsJson(array.dense)}, {"$assoc", membersJson({}, array.assoc)}};
}

Json nodeJson(const amf::Date& date) { return Json::Object{{"$date", millisJson(date.millis)}}; }
Json nodeJson(const amf::Xml& xml) { return Json::Object{{"$xml", xml.text}}; }
Json nodeJson(const amf::XmlDocument& xml) { return Json::Object{{"$xmldoc", xml.text}}; }
Json nodeJson(const amf::ByteArray& bytes) { return Json::Object{{"$bytes", hexOf(bytes.bytes)}}; }

Json nodeJson(const amf::Vector& vector) {
    static const char* const kinds[] = {"int", "uint", "double"};
    std::string kind = vector.kind == amf::VectorKind::Object ? vector.typeName : kinds[static_cast<int>(vector.kind)];
    return Json::Object{{"$vector", kind}, {"fixed", vector.fixed}, {"items", itemsJson(vector.items)}};
}

Json nodeJson(const amf::Dictionary& dictionary) {
    Json::Array entries;
    for (const auto& [key, value] : dictionary.entries) {
        entries.push_back(Json::Array{JsonMapping::toJson(key), JsonMapping::toJson(value)});
    }
    return Json::Object{{"$dictionary", std::move(entries)}, {"weak", dictionary.weak}};
}

[[noreturn]] void fail(const std::string& message) { throw JsonError("JSON: " + message); }

const std::string& stringOf(const Json& json, const char* what) {
    const auto* text = json.getIf<std::string>();
    if (!text) fail(std::string(what) + " must be a string");
    return *text;
}

const Json::Array& arrayOf(const Json& json, const char* what) {
    const auto* array = json.getIf<Json::Array>();
    if (!array) fail(std::string(what) + " must be an array");
    return *array;
}

bool boolOf(const Json* json, const char* what) {
    if (!json) return false;
    const auto* flag = json->getIf<bool>();
    if (!flag) fail(std::string(what) + " must be true or false");
    return *flag;
}

// The members of a special form other than its own keys are refused.
void onlyKeys(const Json::Object& object, std::set<std::string> keys) {
    for (const auto& member : object) {
        if (!keys.count(member.first)) fail("unexpected member \"" + member.first + "\" beside \"" + object.front().first + "\"");
    }
}

std::vector<Value> valuesOf(const Json::Array& array) {
    std::vector<Value> values;
    for (const auto& item : array) values.push_back(JsonMapping::fromJson(item));
    return values;
}

double numberOf(const Json& json, const char* what) {
    if (const auto* integer = json.getIf<std::int64_t>()) return static_cast<double>(*integer);
    if (const auto* real = json.getIf<double>()) return *real;
    if (json.find("$double")) return *JsonMapping::fromJson(json).getIf<double>();
    fail(std::string(what) + " must be a number");
}

std::vector<std::uint8_t> bytesOf(const std::string& hex) {
    auto nibble = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        fail("\"$bytes\" holds a character that is not a hex digit");
    };
    if (hex.size() % 2) fail("\"$bytes\" needs an even number of hex digits");
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    }
    return bytes;
}

Value objectFromJson(const Json::Object& members) {
    const std::string* className = nullptr;
    std::vector<amf::Member> list;
    for (const auto& [name, value] : members) {
        if (name == "$class") {
            className = &stringOf(value, "\"$class\"");
        } else {
            list.emplace_back(name, JsonMapping::fromJson(value));
        }
    }
    if (className->empty()) return amf::makeAnonymous(std::move(list));
    return amf::makeObject(*className, std::move(list));
}

Value vectorFromJson(const Json& json, const Json::Object& members) {
    onlyKeys(members, {"$vector", "fixed", "items"});
    auto vector = std::make_shared<amf::Vector>();
    const std::string& kind = stringOf(*json.find("$vector"), "\"$vector\"");
    vector->kind = kind == "int" ? amf::VectorKind::Int
                 : kind == "uint" ? amf::VectorKind::Uint
                 : kind == "double" ? amf::VectorKind::Double
                                    : amf::VectorKind::Object;
    if (vector->kind == amf::VectorKind::Object) vector->typeName = kind;
    vector->fixed = boolOf(json.find("fixed"), "\"fixed\"");
    const Json* items = json.find("items");
    if (items) vector->items = valuesOf(arrayOf(*items, "\"items\""));
    return vector;
}

Value dictionaryFromJson(const Json& json, const Json::Object& members) {
    onlyKeys(members, {"$dictionary", "weak"});
    auto dictionary = std::make_shared<amf::Dictionary>();
    dictionary->weak = boolOf(json.find("weak"), "\"weak\"");
    for (const auto& entry : arrayOf(*json.find("$dictionary"), "\"$dictionary\"")) {
        const auto* pair = entry.getIf<Json::Array>();
        if (!pair || pair->size() != 2) fail("each \"$dictionary\" entry must be [key, value]");
        dictionary->entries.emplace_back(JsonMapping::fromJson((*pair)[0]), JsonMapping::fromJson((*pair)[1]));
    }
    return dictionary;
}

Value arrayFromJson(const Json& json, const Json::Object& members) {
    onlyKeys(members, {"$array", "$assoc"});
    auto array = std::make_shared<amf::Array>();
    array->dense = valuesOf(arrayOf(*json.find("$array"), "\"$array\""));
    if (const Json* assoc = json.find("$assoc")) {
        const auto* entries = assoc->getIf<Json::Object>();
        if (!entries) fail("\"$assoc\" must be an object");
        for (const auto& [name, value] : *entries) {
            if (name.empty()) fail("an \"$assoc\" entry needs a name");
            array->assoc.emplace_back(name, JsonMapping::fromJson(value));
        }
    }
    return array;
}

template <class Node>
Value textFromJson(const Json& text, const char* what) {
    auto node = std::make_shared<Node>();
    node->text = stringOf(text, what);
    return node;
}

Value specialFromJson(const Json& json, const Json::Object& members) {
    const std::string& key = members.front().first;
    const Json& body = members.front().second;
    if (key == "$vector") return vectorFromJson(json, members);
    if (key == "$dictionary") return dictionaryFromJson(json, members);
    if (key == "$array") return arrayFromJson(json, members);
    onlyKeys(members, {key});
    if (key == "$undefined") {
        if (body.getIf<bool>() == nullptr || !*body.getIf<bool>()) fail("\"$undefined\" must be true");
        return Value(amf::Undefined{});
    }
    if (key == "$double") {
        const std::string& name = stringOf(body, "\"$double\"");
        if (name == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (name == "Infinity") return std::numeric_limits<double>::infinity();
        if (name == "-Infinity") return -std::numeric_limits<double>::infinity();
        fail("\"$double\" must be \"NaN\", \"Infinity\" or \"-Infinity\"");
    }
    if (key == "$date") {
        auto date = std::make_shared<amf::Date>();
        date->millis = numberOf(body, "\"$date\"");
        return date;
    }
    if (key == "$xml") return textFromJson<amf::Xml>(body, "\"$xml\"");
    if (key == "$xmldoc") return textFromJson<amf::XmlDocument>(body, "\"$xmldoc\"");
    if (key == "$bytes") {
        auto bytes = std::make_shared<amf::ByteArray>();
        bytes->bytes = bytesOf(stringOf(body, "\"$bytes\""));
        return bytes;
    }
    fail("an object needs \"$class\" or one of the special members first, found \"" + key + "\"");
}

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
                return v ? nodeJson(*v) : Json(nullptr);
            }
        },
        value.storage());
}

Value JsonMapping::fromJson(const Json& json) {
    return std::visit(
        [&](const auto& v) -> Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return Value(amf::Null{});
            } else if constexpr (std::is_same_v<T, Json::Array>) {
                auto array = std::make_shared<amf::Array>();
                array->dense = valuesOf(v);
                return array;
            } else if constexpr (std::is_same_v<T, Json::Object>) {
                if (v.empty()) fail("an empty object is no value; write {\"$class\": \"\"} for an anonymous object");
                if (json.find("$class")) return objectFromJson(v);
                return specialFromJson(json, v);
            } else {
                return Value(v);
            }
        },
        json.storage());
}

}  // namespace amf3tool
