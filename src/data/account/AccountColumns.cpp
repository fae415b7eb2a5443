/*
 * Turns a stored row into values the game can hold, whatever type SQLite gives for each cell. A
 * table gives each number column its range and setter; one loop finds the cell, fits it to the
 * range and hands it on, while the progress bytes and the id have their own readers. Nothing is
 * kept between calls: adjustments are told only through the callback, which AccountProxy uses to
 * mark the row as damaged.
 */
#include "data/account/AccountColumns.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

using Row = SqlConnection::Row;
using Cell = SqlConnection::Cell;

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

// A number column: the values the game holds in it, and where the value goes.
struct NumberColumn {
    std::string_view name;
    std::int64_t least, most;
    void (*set)(AccountDataVO&, int);
};

const NumberColumn kNumbers[] = {
    {"potionbee", 0, AccountDataVO::MOST_POTIONS, [](AccountDataVO& d, int v) { d.beePotionAmount = v; }},
    {"potionfly", 0, AccountDataVO::MOST_POTIONS, [](AccountDataVO& d, int v) { d.flyPotionAmount = v; }},
    {"wall", kIntMin, kIntMax, [](AccountDataVO& d, int v) { d.storyFinished = v == 1; }},
    {"arcadescore", kIntMin, kIntMax, [](AccountDataVO& d, int v) { d.arcadeScore = v; }},
    {"firstTuto", kIntMin, kIntMax, [](AccountDataVO& d, int v) { d.firstTuto = v; }},
    {"firstArcadeTuto", kIntMin, kIntMax, [](AccountDataVO& d, int v) { d.firstArcadeTuto = v; }},
};

const Cell* cellOf(const Row& row, std::string_view name) {
    const auto it = row.find(name);
    return it == row.end() ? nullptr : &it->second;
}

std::string range(const NumberColumn& column) {
    if (column.least == kIntMin && column.most == kIntMax) return "an integer";
    return std::to_string(column.least) + " to " + std::to_string(column.most);
}

std::string line(std::string_view column, const std::string& held, const std::string& expected,
                 const std::string& readAs) {
    return "stored " + std::string(column) + " was " + held + ", not " + expected + ": read as " + readAs;
}

// The value the game holds for a number column, and what the cell held when it was not
// one of those values.
struct Reading {
    std::int64_t value = 0;
    std::optional<std::string> held;
};

// Starts from 0, which lies in the range of every column in kNumbers, so a missing cell, NULL,
// text or BLOB can return it unchanged. A stored 12 for potionbee is clamped to 9 with held set to
// "12", giving the line "stored potionbee was 12, not 0 to 9: read as 9".
Reading readNumber(const Cell* cell, const NumberColumn& column) {
    Reading r;
    if (!cell || std::holds_alternative<std::monostate>(*cell)) return r;
    if (const auto* i = std::get_if<std::int64_t>(cell)) {
        r.value = std::clamp(*i, column.least, column.most);
        if (r.value != *i) r.held = std::to_string(*i);
    } else if (const auto* d = std::get_if<double>(cell)) {
        // NaN is replaced and the clamp done before the cast, because converting a double outside
        // the integer's range is undefined. A real is told even when whole: 3.0 is read as 3 and
        // held as "the real 3.000000".
        const double whole = std::isnan(*d) ? 0.0 : std::trunc(*d);
        r.value = std::int64_t(std::clamp(whole, double(column.least), double(column.most)));
        r.held = "the real " + std::to_string(*d);
    } else {
        r.held = std::holds_alternative<std::string>(*cell) ? "a text" : "a BLOB";
    }
    return r;
}

}  // namespace

AccountDataVO AccountColumns::read(const Row& row, const Repaired& repaired) {
    AccountDataVO data;
    for (const NumberColumn& column : kNumbers) {
        const Reading r = readNumber(cellOf(row, column.name), column);
        if (r.held) repaired(line(column.name, *r.held, range(column), std::to_string(r.value)));
        // The setter runs for a missing or NULL cell too, so a first-run default such as firstTuto
        // = 1 becomes 0 here.
        column.set(data, int(r.value));
    }
    return data;
}

std::optional<SqlConnection::Blob> AccountColumns::progressBytes(const Row& row, const Repaired& repaired) {
    const Cell* cell = cellOf(row, "mapdata");
    if (!cell) return std::nullopt;
    if (const auto* bytes = std::get_if<SqlConnection::Blob>(cell)) return *bytes;
    if (const auto* text = std::get_if<std::string>(cell)) {
        repaired(line("mapdata", "a text", "a BLOB", "its bytes"));
        return SqlConnection::Blob(text->begin(), text->end());
    }
    if (!std::holds_alternative<std::monostate>(*cell)) repaired(line("mapdata", "a number", "a BLOB", "no progress"));
    return std::nullopt;
}

std::int64_t AccountColumns::id(const Row& row) {
    const Cell* cell = cellOf(row, "id");
    const auto* i = cell ? std::get_if<std::int64_t>(cell) : nullptr;
    // AccountProxy looks for id 1, so a row that gives 0 never matches.
    return i ? *i : 0;
}
