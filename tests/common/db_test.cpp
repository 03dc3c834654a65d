// The puzzle value store on a fixture resource folder: the four statements, values that would
// break a pasted statement, numbers as text, and every failure said in one line.
#include <gtest/gtest.h>

#include "common/comp_db.hpp"
#include "common_fixture.hpp"
#include "engine/Database.hpp"
#include "engine/Log.hpp"

namespace {

namespace db = common::comp_db;
using commontest::BareRun;
using commontest::Folder;

class PuzzleStore : public ::testing::Test {
protected:
    PuzzleStore() : run(res.path()) { db::load(); }
    // Rows of the table, counted straight from the file.
    std::string rows() {
        engine::Database raw;
        raw.open(db::path());
        return raw.readText("SELECT count(*) FROM puzzles").text.value_or("none");
    }
    Folder res;
    BareRun run;
};

TEST_F(PuzzleStore, TheFileIsTheThemesAndOpenMakesItWithItsFolder) {
    EXPECT_EQ(db::path(), run.resource("Assets/farm/data.db"));
    ctx().current_teheme = "space";
    db::load();
    EXPECT_EQ(db::path(), run.resource("Assets/farm/data.db")) << "fixed at the first load";
    EXPECT_EQ(ctx().current_theme, "space") << "one value under both names";
    db::create();
    db::create();  // again: the table stays
    EXPECT_TRUE(std::filesystem::exists(db::path()));
    EXPECT_FALSE(db::isOpen());
    EXPECT_EQ(rows(), "0");
}

TEST_F(PuzzleStore, InsertKeepsOneRowPerIdAndValuesComeBackAsTheyWent) {
    db::create();
    struct Case { engine::Value id, value; std::string lookup, expected; };
    const Case cases[] = {
        {"a", "first", "a", "first"},
        {"a", "second", "a", "second"},  // the same id: replaced, no new row
        {"it's; DROP TABLE puzzles; --", "x'); DELETE FROM puzzles; --", "it's; DROP TABLE puzzles; --",
         "x'); DELETE FROM puzzles; --"},
        {1, 2, "1", "2"},
        {"1", 3, "1", "3"},  // the number and its text are one id
        {2.5, 0.1, "2.5", "0.1"},
    };
    for (const auto& c : cases) {
        db::insert(c.id, c.value);
        EXPECT_EQ(db::get_value(c.lookup), std::optional<std::string>(c.expected)) << c.lookup;
    }
    EXPECT_EQ(db::get_value(1), std::optional<std::string>("3"));
    EXPECT_EQ(rows(), "4") << "a, the hostile id, 1 and 2.5; the table intact";
    EXPECT_FALSE(db::get_value("absent"));
    EXPECT_FALSE(db::has_key("absent"));
    EXPECT_TRUE(db::has_key("a"));
}

TEST_F(PuzzleStore, OneConnectionAndGetOnAClosedOneGivesNothing) {
    db::create();
    db::insert("k", "v");
    db::open();
    db::open();
    EXPECT_TRUE(db::isOpen());
    EXPECT_EQ(db::get("k"), std::optional<std::string>("v"));
    EXPECT_EQ(db::get_value("k"), std::optional<std::string>("v"));
    EXPECT_FALSE(db::isOpen()) << "get_value closes even a connection its caller opened";
    engine::LogCapture log;
    EXPECT_FALSE(db::get("k"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("not open"), std::string::npos);
}

TEST_F(PuzzleStore, AFailingStatementSaysSoInOneLine) {
    // No create: the table is missing, so the lookup inside insert and the insert both fail.
    engine::LogCapture log;
    EXPECT_FALSE(db::get_value("a"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("comp_db: get failed (1): ", 0), 0u) << log.lines[0];
    EXPECT_NE(log.lines[0].find("no such table: puzzles"), std::string::npos);
}

TEST(PuzzleStoreText, NumbersBindAsTheirShortestText) {
    const std::pair<engine::Value, const char*> cases[] = {
        {1, "1"}, {2.5, "2.5"}, {0.1, "0.1"}, {-3, "-3"}, {1e20, "1e+20"}, {"1.50", "1.50"}, {"", ""},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(db::textOf(v), text) << v.dump();
}

}  // namespace
