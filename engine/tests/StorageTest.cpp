/*
 * Checks the preference store, the reading of whole numbers from stored values, and the atomic
 * file helpers against real files in temporary folders. Most tests prepare a file, open a store on
 * its path, and then look at the values, the captured log lines and what lies in the folder. A
 * second store on the same path shows what really reached the disk, as the first also keeps values
 * in memory. A damaged file is moved aside and the store goes on, whereas an unreadable one is
 * left in place and nothing is written over it. Some tests fork a child, to give up root rights or
 * to obtain the pid of an ended process.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/Log.hpp"
#include "TempFolder.hpp"
#include "engine/Storage.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

using test::TempFolder;

// The inner block ends the first store before the file is opened again, so the values checked come
// from disk.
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
    // Pairs a value with the type test it must pass. Equality alone may not tell 3.0 from 3, so a
    // float written back as an integer is caught by the type test.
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
    // Some of these are valid JSON but not an object, such as the array and the quoted text; the
    // store has to treat them like broken syntax.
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
        // The damaged file is renamed, not copied: the copy must hold the same bytes and the
        // original path must be free.
        ASSERT_TRUE(fs::exists(aside)) << damage;
        EXPECT_EQ(readFile(aside), std::string(damage)) << "kept as it was";
        EXPECT_FALSE(fs::exists(path));
        EXPECT_TRUE(prefs.save({{"sound", "on"}}));
        EXPECT_EQ(Preferences(path).get("sound"), Value("on")) << "the store works after the damage";
    }
}

// The first round moves p.json to damaged-1, so the second writes a new p.json and must pick
// damaged-2 without overwriting the earlier one.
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
    // Counts the folder's entries: after two saves just preferences.json may be there, so a
    // temporary file left by either save would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "deep/er"), fs::directory_iterator()), 1);
}

TEST(Preferences, RemoveAndBadSaves) {
    TempFolder dir;
    const auto path = dir.file("p.json");
    Preferences prefs(path);
    prefs.save({{"a", 1}, {"b", 2}});
    EXPECT_TRUE(prefs.remove("a"));
    EXPECT_FALSE(prefs.remove("a"));
    // With a already removed, this empties the store, which the reload at the end confirms. The
    // two refused saves must not add anything.
    prefs.save({{"b", nullptr}});  // saving nothing under a key forgets it
    LogCapture log;
    EXPECT_FALSE(prefs.save(Value::array({1, 2})));
    EXPECT_FALSE(prefs.save(5));
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(Preferences(path).all().empty());
}

TEST(Preferences, UnwritableFolderKeepsValuesForTheRun) {
    TempFolder dir;
    // An ordinary file stands where the folder should be, so the folder cannot be made. This fails
    // for root too, unlike a permission bit.
    const auto blocker = dir.file("not-a-folder");
    std::fclose(std::fopen(blocker.c_str(), "wb"));
    Preferences prefs(blocker + "/preferences.json");
    LogCapture log;
    EXPECT_FALSE(prefs.save({{"sound", "off"}}));
    EXPECT_FALSE(log.lines.empty());
    EXPECT_EQ(prefs.get("sound"), Value("off"));
}

// The temporary stream is closed at the end of the statement, so the text is in the file when the
// function returns. Binary mode keeps the bytes unchanged.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Runs `check` as a user without the right to read others' files. As root (who reads anything)
// it runs in a child process that has become "nobody"; the child's exit code is the result.
bool asUnprivilegedUser(const std::function<bool()>& check) {
    // Failed expectations inside check would not reach the parent when it runs in the child, so a
    // check must put its whole verdict into the returned bool.
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is changed first, because after setuid the process no longer has the right to
        // do it. If either call fails the result is false. The child leaves through _exit, which
        // skips the parent's exit handlers and buffered output.
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file that exists but cannot be read keeps what it holds: the store saves nothing over it.
TEST(Preferences, UnreadableFileIsLeftAsItIs) {
    // Both cases make reading fail for root as well, so they need no change of user.
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
    };
    const Case cases[] = {
        {"a folder in its place", [](const std::string& path) { fs::create_directory(path); }},
        {"a link that points to itself", [](const std::string& path) { fs::create_symlink(path, path); }},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const auto path = dir.file("preferences.json");
        c.make(path);
        // symlink_status looks at the link itself; following one that points to itself would end
        // in an error.
        const auto before = fs::symlink_status(path).type();
        LogCapture log;
        Preferences prefs(path);
        EXPECT_TRUE(prefs.isHeld()) << c.what;
        EXPECT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_TRUE(log.contains("cannot read") && log.contains("nothing is saved over it")) << c.what;
        EXPECT_FALSE(prefs.save({{"sound", "off"}})) << c.what;
        EXPECT_EQ(prefs.get("sound"), Value("off")) << c.what << ": kept for the run";
        EXPECT_EQ(log.lines.size(), 1u) << c.what << ": saves add no lines";
        EXPECT_EQ(fs::symlink_status(path).type(), before) << c.what;
        EXPECT_EQ(dir.entries(), 1u) << c.what << ": nothing set aside, no temporary file";
    }
}

TEST(Preferences, FileWithoutReadPermissionIsLeftAsItIs) {
    TempFolder dir;
    // Full rights on the folder also let that user replace files in it, so the stored text
    // survives because the store holds back and not because the folder refuses.
    fs::permissions(dir.path(), fs::perms::all);  // the unprivileged user may enter it
    const auto path = dir.file("preferences.json");
    const std::string stored = "{\"sound\": \"off\", \"run_count\": 7}\n";
    writeText(path, stored);
    ::chmod(path.c_str(), 0);
    const bool held = asUnprivilegedUser([&] {
        LogCapture log;
        Preferences prefs(path);
        prefs.save({{"sound", "on"}});
        return prefs.isHeld() && log.lines.size() == 1 && log.contains("Permission denied") &&
               prefs.get("sound") == Value("on");
    });
    EXPECT_TRUE(held) << "one line, nothing saved, values kept for the run";
    ::chmod(path.c_str(), 0600);
    // The mode was restored just above so that this read also works when the test is not run by
    // root.
    EXPECT_EQ(readFile(path), stored) << "what the file held is still there";
    EXPECT_EQ(dir.entries(), 1u);
}

// Every level of nesting costs stack when the file is written back: deeper files are damaged.
TEST(Preferences, NestingIsBounded) {
    // The object counts as the first level, so levels = 3 gives {"a":[[1]]}: one object and two
    // arrays.
    const auto nested = [](int levels) {
        std::string text = "{\"a\":";
        for (int i = 1; i < levels; ++i) text += "[";
        text += "1";
        for (int i = 1; i < levels; ++i) text += "]";
        return text + "}";
    };
    struct Case {
        int levels;
        bool kept;
    };
    // Tries the limit itself, one level beyond it, and a depth far beyond it, which must be turned
    // down like the others without exhausting the stack.
    for (const Case c : {Case{Preferences::kDeepestNesting, true}, Case{Preferences::kDeepestNesting + 1, false},
                         Case{60000, false}}) {
        TempFolder dir;
        const auto path = dir.file("preferences.json");
        writeText(path, nested(c.levels));
        LogCapture log;
        Preferences prefs(path);
        EXPECT_EQ(prefs.get("a").has_value(), c.kept) << c.levels;
        EXPECT_EQ(log.contains("nested deeper than"), !c.kept) << c.levels;
        EXPECT_EQ(fs::exists(path + ".damaged-1"), !c.kept) << c.levels;
        EXPECT_TRUE(prefs.save({{"sound", "on"}})) << c.levels;
        EXPECT_EQ(Preferences(path).get("sound"), Value("on")) << c.levels;
    }
    // What the store would refuse to read it does not write.
    TempFolder dir;
    Preferences prefs(dir.file("p.json"));
    Value deep = 1;
    // The loop makes kDeepestNesting arrays, and the saved object adds one level, so the save is
    // one too deep. Using deep[0] takes one array off and lands exactly on the limit.
    for (int i = 0; i < Preferences::kDeepestNesting; ++i) deep = Value::array({deep});
    LogCapture log;
    EXPECT_FALSE(prefs.save({{"deep", deep}, {"flat", 1}}));
    EXPECT_FALSE(prefs.get("flat").has_value()) << "a refused save changes nothing";
    EXPECT_TRUE(log.contains("nested deeper than"));
    EXPECT_TRUE(prefs.save({{"deep", deep[0]}}));
}

// The pid of a process that has ended.
long endedProcess() {
    // Waiting for the child reaps it. Until then its pid would still belong to a zombie and look
    // like an existing process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(Preferences, TemporaryFilesOfInterruptedSavesAreRemovedAtTheStart) {
    TempFolder dir;
    const auto path = dir.file("preferences.json");
    writeText(path, "{\"sound\": \"off\"}");
    const std::string dead = std::to_string(endedProcess());
    // The parent of the test process serves as a process that is still running.
    const std::string alive = std::to_string(::getppid());
    // The flag tells whether the file must still exist after the store opens. A leftover goes when
    // its name has this store's prefix, a pid and a number, and that process has ended.
    const std::pair<std::string, bool> files[] = {
        {"preferences.json.tmp-" + dead + "-0", false},
        {"preferences.json.tmp-" + dead + "-17", false},
        {"preferences.json.tmp-" + alive + "-0", true},  // a save that may still be running
        {"preferences.json.tmp-notes", true},             // not a name the store gives
        {"other.json.tmp-" + dead + "-0", true},          // another store's
    };
    for (const auto& [name, kept] : files) writeText(dir.file(name), std::string(1000, 'x'));
    LogCapture log;
    Preferences prefs(path);
    for (const auto& [name, kept] : files) EXPECT_EQ(fs::exists(dir.file(name)), kept) << name;
    EXPECT_EQ(prefs.get("sound"), Value("off"));
    // The preferences file is intact, so the single line is the summary of the two removals.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("removed 2 temporary files"));
}

TEST(StoredNumbers, WholeNumbersInARange) {
    struct Case {
        Value v;
        std::optional<long long> expected;
    };
    // The range 0 to 10 includes both ends, and a float counts when it has no fraction: 3.0 gives
    // 3, 2.5 gives nothing. The largest unsigned value does not fit a long long and must be
    // refused before conversion. Text, booleans and null are not numbers here, even "7".
    const Case cases[] = {
        {7, 7}, {0, 0}, {10, 10}, {11, std::nullopt}, {-1, std::nullopt}, {3.0, 3}, {2.5, std::nullopt},
        {1e300, std::nullopt}, {-1e300, std::nullopt}, {9223372036854775807ll, std::nullopt},
        {18446744073709551615ull, std::nullopt}, {"7", std::nullopt}, {true, std::nullopt}, {nullptr, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(wholeNumberIn(c.v, 0, 10), c.expected) << c.v.dump();
    // At the ends of the widest range nothing converts out of range.
    constexpr long long kLeast = std::numeric_limits<long long>::min(), kMost = std::numeric_limits<long long>::max();
    // As a double this literal rounds up to 2^63, one more than kMost. Comparing with kMost
    // converted to double would round the same way and let it through, so the upper bound needs
    // special care.
    EXPECT_EQ(wholeNumberIn(Value(9.223372036854775807e18), kLeast, kMost), std::nullopt);
    EXPECT_EQ(wholeNumberIn(Value(kMost), kLeast, kMost), kMost);
    // -4e18 is exactly representable as a double, so the result can be compared digit for digit.
    EXPECT_EQ(wholeNumberIn(Value(-4e18), kLeast, kMost), -4000000000000000000ll);
}

TEST(Files, WriteAtomicReplacesAndReadBack) {
    TempFolder dir;
    const auto path = dir.file("Privacy.htm");
    EXPECT_FALSE(readFile(path).has_value());
    // The length is given because the text contains a zero byte, where a plain literal would be
    // cut: 3 + 1 + 3 + 1 + 5 = 13.
    const std::string bytes("one\0two\nthree", 13);
    ASSERT_TRUE(writeFileAtomic(path, bytes));
    ASSERT_TRUE(writeFileAtomic(path, bytes + "!"));
    EXPECT_EQ(readFile(path), bytes + "!");
    ASSERT_TRUE(writeFileAtomic(path, ""));
    // An empty file reads as an empty string, which differs from the missing value returned for a
    // file that does not exist.
    EXPECT_EQ(readFile(path), std::string());
    EXPECT_EQ(dir.entries(), 1u) << "no temporary file left beside it";
    LogCapture log;
    EXPECT_FALSE(readFile(dir.path().string()).has_value()) << "a folder is not a file";
    EXPECT_FALSE(writeFileAtomic(dir.path().string(), "x")) << "cannot replace a folder";
    EXPECT_FALSE(writeFileAtomic("", "x"));
    // The refused writes must clean up after themselves too: Privacy.htm is still the folder's one
    // entry.
    EXPECT_EQ(dir.entries(), 1u);
}

}  // namespace
