#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

// One synchronous connection to an SQLite file. Every statement completes inside run();
// a failure writes "Error message:" and "Details:" to the debug output and returns false.
class SqlConnection {
public:
    using Blob = std::vector<std::uint8_t>;
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;
    using Row = std::map<std::string, Cell, std::less<>>;
    using Parameter = std::pair<std::string, Cell>;  // "@name", value
    // Whether a failing statement writes its two lines; a silent one is only told by run(),
    // and one that met a lock by locked() alone.
    enum class Failure { Report, Silent, ReportUnlessLocked };

    SqlConnection() = default;
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Opens the file, creating it when absent. A statement that finds the file locked by
    // another program waits up to busyTimeout for it before it fails.
    bool open(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout);
    void setBusyTimeout(std::chrono::milliseconds busyTimeout);
    bool isOpen() const { return db_ != nullptr; }

    // Runs one statement with its parameters bound; rows, when asked for, receive the result.
    bool run(const std::string& sql, const std::vector<Parameter>& parameters = {}, std::vector<Row>* rows = nullptr,
             Failure failure = Failure::Report);
    // Rows changed by the last statement that ran.
    int changes() const;
    // The last statement failed because another program held the file locked for longer
    // than the busy timeout; it changed nothing and can be run again.
    bool locked() const { return locked_; }

private:
    void reportError(const std::string& details) const;

    sqlite3* db_ = nullptr;
    bool locked_ = false;
};
