#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Log.hpp"
#include "engine/Storage.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// A fresh folder for one test, removed afterwards.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "storage-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
    std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(path), fs::directory_iterator())); }
};

TEST(Preferences, TypesSurviveAReload) {
    TempFolder dir;
    const auto path = dir.file("preferences.json");
    {
        Preferences prefs(path);
        EXPECT_FALSE(prefs.get("bgSound").has_value()) << "absent before the first save";
        ASSERT_TRUE(prefs.save({{"bgSound", 1}, {"ratio", 2.5}, {"sefte", "false"}, {"step", "1"}}));
        ASSERT_TRUE(prefs.save({{"count", 3.0}}));  // a later save merges
    }
    Preferences again(path);
    using Kind = bool (Value::*)() const noexcept;
    struct Expect { const char* key; Value value; Kind kind; };
    const Expect expected[] = {
        {"bgSound", 1, &Value::is_number_integer},
        {"ratio", 2.5, &Value::is_number_float},
        {"count", 3.0, &Value::is_number_float},
        {"sefte", "false", &Value::is_string},
        {"step", "1", &Value::is_string},
    };
    for (const auto& e : expected) {
        auto got = again.get(e.key);
        ASSERT_TRUE(got.has_value()) << e.key;
        EXPECT_TRUE(((*got).*e.kind)()) << e.key << " came back as " << got->type_name();
        EXPECT_EQ(*got, e.value) << e.key;
    }
    EXPECT_TRUE(*again.get("bgSound") == 1) << "compares equal to the number it was";
    EXPECT_FALSE(*again.get("step") == 1) << "a text stays a text";
}

TEST(Preferences, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    const char* damages[] = {"{\"bgSound\": 1,", "[1, 2]", "", "\"just text\"", "\x01\x02\xff garbage", "{} trailing"};
    for (const char* damage : damages) {
        TempFolder dir;
        const auto path = dir.file("preferences.json");
        {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            std::fputs(damage, f);
            std::fclose(f);
        }
        LogCapture log;
        Preferences prefs(path);
        EXPECT_TRUE(prefs.all().empty()) << damage;
        EXPECT_EQ(log.lines.size(), 1u) << damage;
        EXPECT_TRUE(log.contains("damaged")) << damage;
        const auto aside = path + ".damaged-1";
        ASSERT_TRUE(fs::exists(aside)) << damage;
        EXPECT_EQ(readFile(aside), std::string(damage)) << "kept as it was";
        EXPECT_FALSE(fs::exists(path));
        EXPECT_TRUE(prefs.save({{"sound", "on"}}));
        EXPECT_EQ(Preferences(path).get("sound"), Value("on")) << "the store works after the damage";
    }
}

TEST(Preferences, SecondDamageGetsTheNextFreeName) {
    TempFolder dir;
    const auto path = dir.file("p.json");
    LogCapture log;
    for (int i = 0; i < 2; ++i) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fputs("{oops", f);
        std::fclose(f);
        Preferences prefs(path);
    }
    EXPECT_TRUE(fs::exists(path + ".damaged-1"));
    EXPECT_TRUE(fs::exists(path + ".damaged-2"));
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(Preferences, MissingFolderIsMadeAndNoTemporaryFileIsLeft) {
    TempFolder dir;
    const auto path = dir.file("deep/er/preferences.json");
    Preferences prefs(path);
    ASSERT_TRUE(prefs.save({{"run_count", 1}}));
    ASSERT_TRUE(prefs.save({{"run_count", 2}}));
    EXPECT_EQ(Preferences(path).get("run_count"), Value(2));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path / "deep/er"), fs::directory_iterator()), 1);
}

TEST(Preferences, RemoveAndBadSaves) {
    TempFolder dir;
    const auto path = dir.file("p.json");
    Preferences prefs(path);
    prefs.save({{"a", 1}, {"b", 2}});
    EXPECT_TRUE(prefs.remove("a"));
    EXPECT_FALSE(prefs.remove("a"));
    prefs.save({{"b", nullptr}});  // saving nothing under a key forgets it
    LogCapture log;
    EXPECT_FALSE(prefs.save(Value::array({1, 2})));
    EXPECT_FALSE(prefs.save(5));
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(Preferences(path).all().empty());
}

TEST(Preferences, UnwritableFolderKeepsValuesForTheRun) {
    TempFolder dir;
    const auto blocker = dir.file("not-a-folder");
    std::fclose(std::fopen(blocker.c_str(), "wb"));
    Preferences prefs(blocker + "/preferences.json");
    LogCapture log;
    EXPECT_FALSE(prefs.save({{"sound", "off"}}));
    EXPECT_FALSE(log.lines.empty());
    EXPECT_EQ(prefs.get("sound"), Value("off"));
}

TEST(Files, WriteAtomicReplacesAndReadBack) {
    TempFolder dir;
    const auto path = dir.file("Privacy.htm");
    EXPECT_FALSE(readFile(path).has_value());
    const std::string bytes("one\0two\nthree", 13);
    ASSERT_TRUE(writeFileAtomic(path, bytes));
    ASSERT_TRUE(writeFileAtomic(path, bytes + "!"));
    EXPECT_EQ(readFile(path), bytes + "!");
    ASSERT_TRUE(writeFileAtomic(path, ""));
    EXPECT_EQ(readFile(path), std::string());
    EXPECT_EQ(dir.entries(), 1u) << "no temporary file left beside it";
    LogCapture log;
    EXPECT_FALSE(readFile(dir.path.string()).has_value()) << "a folder is not a file";
    EXPECT_FALSE(writeFileAtomic(dir.path.string(), "x")) << "cannot replace a folder";
    EXPECT_FALSE(writeFileAtomic("", "x"));
    EXPECT_EQ(dir.entries(), 1u);
}

}  // namespace
