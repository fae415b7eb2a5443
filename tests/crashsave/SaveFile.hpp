// The save database of a storage folder, seen from outside the game: prepared by a test,
// and looked at after a run the way the next run will find it.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/account/AccountProxy.hpp"
#include "data/account/ProgressCodec.hpp"
#include "data/map/model/MapStatuses.hpp"

namespace crashsave {

// What a save holds: the parts opened and completed, in the progress tree of row 1.
struct Progress {
    std::set<std::string> opened, completed;
    bool operator==(const Progress&) const = default;
};

inline std::string names(const std::set<std::string>& parts) {
    std::string text;
    for (const auto& p : parts) text += (text.empty() ? "" : " ") + p;
    return "{" + text + "}";
}

// A save as the next start finds it, read from a copy of its file (and of its journal,
// when a run left one): SQLite rolls the copy back as it would the file.
struct SaveState {
    bool file = false;         // the database file exists
    bool hotJournal = false;   // a journal was left beside it (a write was cut short)
    std::string integrity;     // PRAGMA integrity_check's answer
    bool row = false;          // row 1 is there
    std::string decodeError;   // why its progress tree does not read, if it does not
    Progress progress;
};

class SaveFile {
public:
    explicit SaveFile(std::filesystem::path storage) : file_(std::move(storage) / AccountProxy::DATABASE_FILE) {}

    const std::filesystem::path& path() const { return file_; }

    // Runs one statement whose parameter ?1 is `blob` (when one is given).
    bool write(const std::string& sql, const std::vector<std::uint8_t>& blob = {}) const {
        return run(file_, sql, blob, nullptr);
    }

    // The state the next run will find, read through a copy in `scratch`.
    SaveState state(const std::filesystem::path& scratch) const {
        namespace fs = std::filesystem;
        SaveState s;
        s.file = fs::exists(file_);
        if (!s.file) return s;
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        const fs::path copy = scratch / file_.filename();
        const fs::path journal = file_.string() + "-journal";
        fs::copy_file(file_, copy);
        std::error_code absent;
        s.hotJournal = fs::file_size(journal, absent) > 0 && !absent;
        if (s.hotJournal) fs::copy_file(journal, copy.string() + "-journal");

        std::vector<Cells> rows;
        run(copy, "PRAGMA integrity_check", {}, &rows);
        s.integrity = rows.empty() || rows[0].empty() ? "no answer" : text(rows[0][0]);
        rows.clear();
        run(copy, "SELECT mapdata FROM usermapdata WHERE id = 1", {}, &rows);
        s.row = !rows.empty();
        if (s.row) {
            std::string error;
            const auto tree = ProgressCodec().decode(rows[0][0], &error);
            s.decodeError = tree ? error : "nothing of it reads: " + error;
            if (tree)
                for (const auto& chapter : tree->userMapLevelData) {
                    if (!chapter) continue;
                    for (const auto& part : chapter->parts) {
                        if (!part) continue;
                        s.progress.opened.insert(part->name);
                        if (part->status == MapStatuses::COMPLETED) s.progress.completed.insert(part->name);
                    }
                }
        }
        fs::remove_all(scratch);
        return s;
    }

private:
    using Cells = std::vector<std::vector<std::uint8_t>>;

    static std::string text(const std::vector<std::uint8_t>& cell) { return std::string(cell.begin(), cell.end()); }

    // One statement on `file`; its rows' columns as bytes when `rows` is given.
    static bool run(const std::filesystem::path& file, const std::string& sql, const std::vector<std::uint8_t>& blob,
                    std::vector<Cells>* rows) {
        sqlite3* db = nullptr;
        bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        sqlite3_stmt* stmt = nullptr;
        ok = ok && sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK;
        if (ok && !blob.empty()) ok = sqlite3_bind_blob(stmt, 1, blob.data(), int(blob.size()), SQLITE_TRANSIENT) == SQLITE_OK;
        for (int rc = ok ? sqlite3_step(stmt) : SQLITE_ERROR;; rc = sqlite3_step(stmt)) {
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) {
                ok = false;
                break;
            }
            if (!rows) continue;
            Cells row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, c));
                row.emplace_back(bytes, bytes + sqlite3_column_bytes(stmt, c));
            }
            rows->push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return ok;
    }

    std::filesystem::path file_;
};

}  // namespace crashsave
