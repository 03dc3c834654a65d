#pragma once
// A relational store in one file. A statement's values are bound to it as text parameters and
// never pasted into its text, so no value can change what a statement does. Every call answers
// with the store's result code and message: nothing fails silently, and the caller decides
// what to say.
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

struct DbResult {
    int code = 0;         // the store's result code (0 is success)
    std::string message;  // why it failed; empty on success
    std::optional<std::string> text;  // readText: the first column of the first row, if any

    bool ok() const { return code == 0; }
};

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file, creating it (and its folder) when missing. An open database is closed first.
    DbResult open(const std::string& path);
    DbResult close();
    bool isOpen() const { return db_ != nullptr; }

    // Runs one statement to its end with `params` bound in order, each as text. A text holding
    // more than one statement is refused before anything runs.
    DbResult run(const std::string& sql, const std::vector<std::string>& params = {});
    // As run, and gives the first column of the first row as text (nothing when there is no
    // row, or the value is null).
    DbResult readText(const std::string& sql, const std::vector<std::string>& params = {});

private:
    DbResult execute(const std::string& sql, const std::vector<std::string>& params, bool wantText);
    DbResult failure(int code, const std::string& what) const;

    sqlite3* db_ = nullptr;
};

}  // namespace engine
