#pragma once
// Puzzle values by id in the theme's database file, "Assets/" + current_teheme + "/data.db" in
// the resource folder (ours is writable), fixed by the run's first load(). One connection, which
// each operation opens and closes again (`get` excepted). Ids and values are bound as text, a
// number as its shortest text (1 as "1", 2.5 as "2.5"), never pasted into a statement. Every
// failure prints one line saying what failed and why, so a lost write is never silent.
#include <optional>
#include <string>

#include "engine/Value.hpp"

namespace common::comp_db {

// Fixes the file's path for the run (the first call); later calls change nothing.
void load();
const std::string& path();

void open();
void close();
bool isOpen();
void create();
void insert(const engine::Value& id, const engine::Value& value);
// On the open connection only: a closed one gives nothing (and says so).
std::optional<std::string> get(const engine::Value& id);
std::optional<std::string> get_value(const engine::Value& id);
bool has_key(const engine::Value& id);

// The text a value is bound as: a text as it is, a number as its shortest text.
std::string textOf(const engine::Value& v);

}  // namespace common::comp_db
