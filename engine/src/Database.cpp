/*
 * Wraps one SQLite connection that runs a single statement at a time. open() replaces any earlier
 * connection, and run() and readText() both go through execute(), which prepares, checks, binds
 * and steps the statement. Errors come back as a DbResult with SQLite's code and a message, not as
 * exceptions of its own.
 */
#include "engine/Database.hpp"

#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// A null tail counts as empty.
bool onlySpace(const char* tail) {
    while (tail && *tail && std::isspace(static_cast<unsigned char>(*tail))) ++tail;
    return !tail || !*tail;
}

}  // namespace

Database::~Database() { close(); }

// sqlite3_errmsg() describes the latest call on the connection, so this must run before any other
// call on it.
DbResult Database::failure(int code, const std::string& what) const {
    DbResult r;
    r.code = code;
    r.message = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    return r;
}

DbResult Database::open(const std::string& path) {
    close();
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // An error here is not reported by itself; if the folder is missing, opening the file fails
    // below.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        DbResult r;
        r.code = code;
        // SQLite usually gives a handle even when opening fails. Its message must be copied before
        // the handle is closed.
        r.message = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        sqlite3_close_v2(db);
        return r;
    }
    db_ = db;
    return {};
}

DbResult Database::close() {
    if (!db_) return {};
    const int code = sqlite3_close_v2(db_);
    // The handle is dropped whatever the result, so a second close() does nothing.
    db_ = nullptr;
    if (code != SQLITE_OK) return DbResult{code, std::string("cannot close: ") + sqlite3_errstr(code), {}};
    return {};
}

DbResult Database::run(const std::string& sql, const std::vector<std::string>& params) {
    return execute(sql, params, false);
}

DbResult Database::readText(const std::string& sql, const std::vector<std::string>& params) {
    return execute(sql, params, true);
}

DbResult Database::execute(const std::string& sql, const std::vector<std::string>& params, bool wantText) {
    if (!db_) return DbResult{SQLITE_MISUSE, "the database is not open", {}};
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    int code = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &raw, &tail);
    // Owns the statement from here on, so every return below finalizes it.
    Statement stmt(raw);
    if (code != SQLITE_OK) return failure(code, "cannot prepare");
    // Empty text, or only a comment, prepares without error but gives no statement.
    if (!stmt) return DbResult{SQLITE_MISUSE, "no statement to run", {}};
    if (!onlySpace(tail)) {
        // A second statement after the first: a trailing comment prepares to nothing, anything
        // else is refused whole.
        sqlite3_stmt* next = nullptr;
        const int nextCode = sqlite3_prepare_v2(db_, tail, -1, &next, nullptr);
        sqlite3_finalize(next);
        if (nextCode != SQLITE_OK || next) return DbResult{SQLITE_MISUSE, "one statement at a time", {}};
    }
    // Checked up front because SQLite would treat an unbound parameter as NULL without complaint.
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(stmt.get()))
        return DbResult{SQLITE_RANGE, "the statement wants " + std::to_string(sqlite3_bind_parameter_count(stmt.get())) +
                                          " values, not " + std::to_string(params.size()), {}};
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1. SQLITE_TRANSIENT makes it copy the bytes.
        code = sqlite3_bind_text(stmt.get(), static_cast<int>(i) + 1, params[i].data(), static_cast<int>(params[i].size()),
                                 SQLITE_TRANSIENT);
        if (code != SQLITE_OK) return failure(code, "cannot bind value " + std::to_string(i + 1));
    }
    DbResult result;
    while ((code = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        // The text kept is the first in column 0 that is not NULL. Later rows are still stepped
        // through, so the statement runs to its end and late errors are seen.
        if (!wantText || result.text) continue;
        const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
        // The byte count is read after the conversion to text, so it fits that text and keeps
        // embedded zeros.
        if (text) result.text = std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt.get(), 0));
    }
    if (code != SQLITE_DONE) return failure(code, "cannot run");
    return result;
}

}  // namespace engine
