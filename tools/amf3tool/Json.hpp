#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace amf3tool {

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

private:
    Storage storage_ = nullptr;
};

// A document that is not JSON, or JSON that is not a value of the mapping.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace amf3tool
