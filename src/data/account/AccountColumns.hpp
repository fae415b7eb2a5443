#pragma once
#include <functional>
#include <optional>
#include <string>

#include "data/account/AccountDataVO.hpp"
#include "data/account/SqlConnection.hpp"

// The columns of a stored row as the game reads them. A column that is not what it should
// be (a count beyond what the game holds, a text or a BLOB where a number belongs, a text
// where the progress BLOB belongs) is read as the nearest thing the game can hold, and
// told, once for each column, as the line to log. NULL reads as 0, and a wall other than
// 1 as a story not finished, as always: neither is told.
class AccountColumns {
public:
    using Repaired = std::function<void(const std::string& line)>;

    // The account values of the row.
    static AccountDataVO read(const SqlConnection::Row& row, const Repaired& repaired);
    // The bytes of the progress tree: the BLOB, or the bytes of a text (as some tools
    // store them). None when the column holds neither.
    static std::optional<SqlConnection::Blob> progressBytes(const SqlConnection::Row& row, const Repaired& repaired);
    // The row's id; 0 when it has none that is a number.
    static std::int64_t id(const SqlConnection::Row& row);
};
