/*
 * Stores and reads puzzle values as text in one SQL table. Path and connection sit in a per-run
 * state; load settles the path, and open asks for it through path(), so callers need not call load
 * first. create, insert and get_value each open, work and close, while get expects the connection
 * to be open already. Results of the database calls pass through checked, which logs failures and
 * lets the caller go on.
 */
#include "common/comp_db.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "AppContext.hpp"
#include "Classes/Util/RunLocal.hpp"
#include "engine/Database.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace common::comp_db {
namespace {

// No column is declared unique, so the table itself does not stop two rows with one id; insert
// looks the id up first for that reason.
constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS puzzles (id, value)";
constexpr const char* kSelect = "SELECT value FROM puzzles WHERE id = ? LIMIT 1";
constexpr const char* kUpdate = "UPDATE puzzles SET value = ? WHERE id = ?";
constexpr const char* kInsert = "INSERT INTO puzzles (id, value) VALUES (?, ?)";

struct State {
    std::optional<std::string> path;
    engine::Database db;
};

Classes::Util::RunLocal<State> state;

// Says a failure in one line; true when the result was a success.
bool checked(const engine::DbResult& r, const char* what) {
    if (r.ok()) return true;
    engine::logLine(std::string("comp_db: ") + what + " failed (" + std::to_string(r.code) + "): " + r.message);
    return false;
}

std::string shortestText(double d) {
    // Whole numbers below 1e15 go through long long, so 100000 gives "100000" and not "1e+05".
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    char buf[32];
    // Tries more digits until the text reads back as the same double: 2.5 stops at two digits.
    // Seventeen are enough for every finite double.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, d);
        if (std::strtod(buf, nullptr) == d) break;
    }
    return buf;
}

}  // namespace

std::string textOf(const engine::Value& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return shortestText(v.get<double>());
    return v.dump();
}

void load() {
    State& s = state.get();
    // A theme change later in the run does not move the path.
    if (s.path) return;
    const std::string relative = "Assets/" + ctx().current_teheme + "/data.db";
    s.path = engine::rt().system().resourcePath(relative).value_or(relative);
}

const std::string& path() {
    load();
    return *state->path;
}

void open() {
    State& s = state.get();
    if (s.db.isOpen()) return;
    checked(s.db.open(path()), "open");
}

void close() { checked(state->db.close(), "close"); }

bool isOpen() { return state->db.isOpen(); }

void create() {
    open();
    if (isOpen()) checked(state->db.run(kCreate), "create");
    close();
}

std::optional<std::string> get(const engine::Value& id) {
    const engine::DbResult r = state->db.readText(kSelect, {textOf(id)});
    if (!checked(r, "get")) return std::nullopt;
    return r.text;
}

void insert(const engine::Value& id, const engine::Value& value) {
    open();
    if (!isOpen()) return;
    // The placeholders differ in order: the update binds the value first, the insert the id.
    if (get(id)) checked(state->db.run(kUpdate, {textOf(value), textOf(id)}), "update");
    else checked(state->db.run(kInsert, {textOf(id), textOf(value)}), "insert");
    // Closes even a connection the caller had opened beforehand; a get after this needs a new
    // open().
    close();
}

std::optional<std::string> get_value(const engine::Value& id) {
    open();
    std::optional<std::string> value = isOpen() ? get(id) : std::nullopt;
    close();
    return value;
}

bool has_key(const engine::Value& id) { return get_value(id).has_value(); }

}  // namespace common::comp_db
