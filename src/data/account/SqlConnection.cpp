/*
 * Wraps one SQLite connection: it opens the file, runs a statement with named parameters and
 * collects its rows as typed cells. Each run prepares, binds, steps to the end and finalizes, so
 * no statement outlives the call. A failure is returned as false, logged as the caller chose, and
 * leaves behind whether a lock was the cause, which AccountProxy uses to decide on a retry. That
 * state and the change count describe the latest statements, so they have to be read before the
 * next run.
 */
#include "data/account/SqlConnection.hpp"

#include <sqlite3.h>

#include "utils/Trace.hpp"

SqlConnection::~SqlConnection() {
    if (db_) sqlite3_close(db_);
}

bool SqlConnection::open(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout) {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Trace::line(std::string("Error message: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        Trace::line("Details: cannot open " + file.string() + " (" + sqlite3_errstr(rc) + ")");
        // SQLite usually hands out a handle even when opening fails, and it must be closed too; it
        // is null only when there was no memory for it.
        if (db) sqlite3_close(db);
        return false;
    }
    db_ = db;
    sqlite3_extended_result_codes(db_, 1);
    setBusyTimeout(busyTimeout);
    return true;
}

// Does nothing without an open connection, and the setting belongs to the handle, so open()
// applies it anew each time.
void SqlConnection::setBusyTimeout(std::chrono::milliseconds busyTimeout) {
    if (db_) sqlite3_busy_timeout(db_, int(busyTimeout.count()));
}

void SqlConnection::reportError(const std::string& details) const {
    Trace::line(std::string("Error message: ") + (db_ ? sqlite3_errmsg(db_) : "no connection"));
    Trace::line("Details: " + details +
                (db_ ? " (" + std::string(sqlite3_errstr(sqlite3_extended_errcode(db_))) + ", code " +
                           std::to_string(sqlite3_extended_errcode(db_)) + ")"
                     : std::string()));
}

bool SqlConnection::run(const std::string& sql, const std::vector<Parameter>& parameters, std::vector<Row>* rows,
                        Failure failure) {
    locked_ = false;
    const auto fail = [&] {
        // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and
        // 517 & 0xff is 5, SQLITE_BUSY. Without the mask such a lock would count as an ordinary
        // error.
        const int code = db_ ? sqlite3_extended_errcode(db_) & 0xff : SQLITE_OK;
        locked_ = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        if (failure == Failure::Report || (failure == Failure::ReportUnlessLocked && !locked_)) reportError(sql);
        return false;
    };
    if (!db_) return fail();
    sqlite3_stmt* statement = nullptr;
    // No tail pointer is taken, so only the first statement in the text would run.
    if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK) return fail();
    // Finalizes on every return below. In "return fail()" the error is read before this destructor
    // runs, so the code and message still belong to the failed step.
    struct Finalizer {
        sqlite3_stmt* s;
        ~Finalizer() { sqlite3_finalize(s); }
    } finalizer{statement};

    for (const auto& [name, value] : parameters) {
        const int index = sqlite3_bind_parameter_index(statement, name.c_str());
        if (index == 0) {
            if (failure == Failure::Report) {
                Trace::line("Error message: no parameter " + name);
                Trace::line("Details: " + sql);
            }
            return false;
        }
        int rc = SQLITE_OK;
        if (const auto* i = std::get_if<std::int64_t>(&value)) {
            rc = sqlite3_bind_int64(statement, index, *i);
        } else if (const auto* d = std::get_if<double>(&value)) {
            rc = sqlite3_bind_double(statement, index, *d);
        } else if (const auto* s = std::get_if<std::string>(&value)) {
            // SQLITE_TRANSIENT makes SQLite copy the bytes, so the binding does not depend on how
            // long the parameter lives.
            rc = sqlite3_bind_text(statement, index, s->c_str(), int(s->size()), SQLITE_TRANSIENT);
        } else if (const auto* b = std::get_if<Blob>(&value)) {
            rc = sqlite3_bind_blob(statement, index, b->data(), int(b->size()), SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_null(statement, index);
        }
        if (rc != SQLITE_OK) return fail();
    }

    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) return true;
        if (rc != SQLITE_ROW) return fail();
        // Unwanted rows are still stepped over, because the statement has finished only at
        // SQLITE_DONE.
        if (!rows) continue;
        Row row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            Cell cell;
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER: cell = std::int64_t(sqlite3_column_int64(statement, c)); break;
                case SQLITE_FLOAT: cell = sqlite3_column_double(statement, c); break;
                case SQLITE_TEXT: {
                    // The text is fetched before its length, since fetching may convert it and
                    // change the byte count. Using the length keeps any zero bytes inside the
                    // text.
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                    cell = std::string(text, std::size_t(sqlite3_column_bytes(statement, c)));
                    break;
                }
                case SQLITE_BLOB: {
                    // For an empty BLOB SQLite returns null with length 0, which gives an empty
                    // Blob, distinct from a NULL cell.
                    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, c));
                    cell = Blob(data, data + sqlite3_column_bytes(statement, c));
                    break;
                }
                default: break;
            }
            row.emplace(sqlite3_column_name(statement, c), std::move(cell));
        }
        rows->push_back(std::move(row));
    }
}

// SQLite counts the rows of the last completed INSERT, UPDATE or DELETE, and a failed or reading
// statement does not reset it, so it means something only right after a successful write.
int SqlConnection::changes() const { return db_ ? sqlite3_changes(db_) : 0; }
