/*
 * Runs SQL against real SQLite files through Database and checks what comes back. Each test gets
 * its own temporary folder, opens a database in it, then uses run for statements whose rows don't
 * matter and readText for a single text value. Both report through DbResult: a code, a message
 * and, for readText, an optional text. The tests cover values bound as parameters, the codes and
 * reasons of failed calls, and files that SQLite cannot use.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Database.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

class DatabaseTest : public ::testing::Test {
protected:
    DatabaseTest() {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string and holds
        // the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "dbtest-XXXXXX").string();
        dir = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~DatabaseTest() override {
        // With an error code, remove_all reports a failed removal there instead of throwing a
        // filesystem error out of a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string path(const std::string& name) const { return (fs::path(dir) / name).string(); }
    std::string dir;
};

// The columns have no declared type, so SQLite converts nothing on insert: the text 2.5 stays text
// and is found again by the same bound text.
constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS puzzles (id, value)";
constexpr const char* kInsert = "INSERT INTO puzzles (id, value) VALUES (?, ?)";
constexpr const char* kSelect = "SELECT value FROM puzzles WHERE id = ? LIMIT 1";

TEST_F(DatabaseTest, OpensAMissingFileInAMissingFolderAndValuesComeBackAsBound) {
    Database db;
    ASSERT_TRUE(db.open(path("Assets/farm/data.db")).ok());
    EXPECT_TRUE(fs::is_regular_file(path("Assets/farm/data.db")));
    ASSERT_TRUE(db.run(kCreate).ok());
    // Values that would change a statement pasted into it are plain text when bound.
    const std::string hostile[] = {"it's", "a; DROP TABLE puzzles; --", "x' OR '1'='1", "/* c */", "", "2.5", "\xE2\x9C\x93"};
    // The stored value is the key plus an exclamation mark, so a read that merely echoed its
    // parameter would not pass.
    for (const auto& v : hostile) ASSERT_TRUE(db.run(kInsert, {v, v + "!"}).ok()) << v;
    for (const auto& v : hostile) {
        const DbResult r = db.readText(kSelect, {v});
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(r.text, std::optional<std::string>(v + "!")) << v;
    }
    const DbResult count = db.readText("SELECT count(*) FROM puzzles");
    EXPECT_EQ(count.text, std::optional<std::string>("7")) << "the table is whole";
    // Finding no row is a success without text, which callers must tell apart from a failure.
    const DbResult absent = db.readText(kSelect, {"nobody"});
    EXPECT_TRUE(absent.ok());
    EXPECT_FALSE(absent.text);
    EXPECT_TRUE(db.close().ok());
    EXPECT_FALSE(db.isOpen());
}

TEST_F(DatabaseTest, EveryFailureComesBackWithItsCodeAndAReason) {
    Database db;
    const DbResult closed = db.readText(kSelect, {"a"});
    EXPECT_EQ(closed.code, SQLITE_MISUSE);
    EXPECT_EQ(closed.message, "the database is not open");
    ASSERT_TRUE(db.open(path("data.db")).ok());
    ASSERT_TRUE(db.run(kCreate).ok());

    struct Case { const char* sql; std::vector<std::string> params; int code; const char* reason; };
    const Case cases[] = {
        {"SELEC value FROM puzzles", {}, SQLITE_ERROR, "syntax error"},
        {"SELECT value FROM nowhere", {}, SQLITE_ERROR, "no such table"},
        {"SELECT 1; DELETE FROM puzzles", {}, SQLITE_MISUSE, "one statement at a time"},
        {kInsert, {"only one"}, SQLITE_RANGE, "wants 2 values, not 1"},
        {"", {}, SQLITE_MISUSE, "no statement"},
    };
    for (const auto& c : cases) {
        const DbResult r = db.run(c.sql, c.params);
        EXPECT_EQ(r.code, c.code) << c.sql;
        EXPECT_NE(r.message.find(c.reason), std::string::npos) << c.sql << ": " << r.message;
    }
    EXPECT_TRUE(db.run("SELECT 1; -- a trailing comment is no statement").ok());
    // Still no rows: the insert that was given one value instead of two stored nothing.
    EXPECT_EQ(db.readText("SELECT count(*) FROM puzzles").text, std::optional<std::string>("0"));
}

TEST_F(DatabaseTest, AFileThatIsNoDatabaseOrCannotBeOpenedIsReported) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the file is opened.
    std::ofstream(path("text.db")) << "this is not a database, it is a long enough line of plain text to be read";
    Database db;
    ASSERT_TRUE(db.open(path("text.db")).ok()) << "the store reads the file lazily";
    const DbResult r = db.run(kCreate);
    EXPECT_EQ(r.code, SQLITE_NOTADB);
    EXPECT_FALSE(r.message.empty());

    fs::create_directories(path("a-folder"));
    // The database is still open on text.db here; a failed open leaves it closed, not on the
    // earlier file.
    const DbResult folder = db.open(path("a-folder"));
    EXPECT_FALSE(folder.ok());
    EXPECT_NE(folder.message.find("cannot open"), std::string::npos);
    EXPECT_FALSE(db.isOpen());
}

}  // namespace
