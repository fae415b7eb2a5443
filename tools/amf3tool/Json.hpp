#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace amf3tool {

// Where a value stands in the document it was read from (1-based); line 0 for a value
// made in code.
struct JsonPosition {
    std::size_t line = 0;
    std::size_t column = 0;

    // " at line L, column C", or "" for a value made in code.
    std::string text() const;
};

// A JSON value. Numbers keep whether they were written as integers (no fraction, no
// exponent) or not; object members keep their order.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;
    using Storage = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object>;

    Json() = default;
    template <class T>
        requires std::is_constructible_v<Storage, T&&>
    Json(T&& value) : storage_(std::forward<T>(value)) {}

    template <class T>
    const T* getIf() const { return std::get_if<T>(&storage_); }
    const Storage& storage() const { return storage_; }

    // The member of an object by name, or nullptr.
    const Json* find(const std::string& name) const;

    const JsonPosition& position() const { return position_; }
    void setPosition(JsonPosition position) { position_ = position; }

private:
    Storage storage_ = nullptr;
    JsonPosition position_;
};

// The length of the valid UTF-8 sequence that starts at text[i] (a byte of 0x80 or more),
// or 0 when it is not one.
std::size_t utf8Length(std::string_view text, std::size_t i);

// A document that is not JSON, or JSON that is not a value of the mapping.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace amf3tool
