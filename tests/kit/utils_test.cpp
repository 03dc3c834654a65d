// The helper table's data functions, flags, files and diagnostics.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

#include "Classes/utils.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"
#include "engine/System.hpp"
#include "engine/Timer.hpp"
#include "kit/kit_fixture.hpp"

namespace {

using Classes::utils;
using engine::Value;
using List = std::vector<int>;

// The value of each element is its 1-based position, so an expected slice such as {2, 3, 4} reads
// directly as positions 2 to 4.
List oneTo(int n) {
    List l(n);
    std::iota(l.begin(), l.end(), 1);
    return l;
}

TEST(UtilsFlags, FollowTheLowerCasedEnvironmentAndPlatform) {
    struct Case {
        const char* environment;
        const char* platform;
        bool simulator, ios, android, win, mac;
        const char* audioFile;
    };
    // The names match as a whole after lower-casing, not by prefix: "WIN" sets win, but "macos",
    // "iphone" and "simulated" set nothing. The sound file follows the platform flags: m4a with
    // ios or mac, ogg otherwise, an unknown platform included.
    const Case cases[] = {
        {"simulator", "Linux", true, false, false, false, false, "bg.ogg"},
        {"Simulator", "iPhone OS", true, true, false, false, false, "bg.m4a"},
        {"device", "Android", false, false, true, false, false, "bg.ogg"},
        {"device", "WIN", false, false, false, true, false, "bg.ogg"},
        {"device", "Mac OS X", false, false, false, false, true, "bg.m4a"},
        {"device", "macos", false, false, false, false, false, "bg.ogg"},
        {"simulated", "iphone", false, false, false, false, false, "bg.ogg"},
    };
    for (const Case& c : cases) {
        engine::System system;
        system.environment = c.environment;
        system.platformName = c.platform;
        const utils u(system);
        SCOPED_TRACE(std::string(c.environment) + " / " + c.platform);
        EXPECT_EQ(u.isSimulator, c.simulator);
        EXPECT_EQ(u.isIOS, c.ios);
        EXPECT_EQ(u.isAndroid, c.android);
        EXPECT_EQ(u.isWin, c.win);
        EXPECT_EQ(u.isMac, c.mac);
        EXPECT_EQ(u.getAudioFilename("bg"), c.audioFile);
    }
}

// Each pair of hex digits, in either case, becomes one component over 255. For "ff517580" that is
// ff = 255 -> 1, 51 = 81, 75 = 117 and an alpha of 80 = 128. Six digits leave the alpha at 1.
TEST(UtilsHex2rgb, PairsOfDigitsOver255AndAlphaOneWhenAbsent) {
    struct Case {
        const char* hex;
        std::array<double, 4> rgba;
    };
    const Case cases[] = {
        {"ff5175", {1, 81 / 255.0, 117 / 255.0, 1}},
        {"ff517580", {1, 81 / 255.0, 117 / 255.0, 128 / 255.0}},
        {"000000", {0, 0, 0, 1}},
        {"FFFFFF00", {1, 1, 1, 0}},
        {"3399ff", {0x33 / 255.0, 0x99 / 255.0, 1, 1}},
    };
    for (const Case& c : cases) {
        const auto got = utils::hex2rgb(c.hex);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so the parser may divide or
        // multiply to reach the same fraction.
        for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(got[i], c.rgba[i]) << c.hex << " component " << i;
    }
}

TEST(UtilsHex2rgb, ABadColourTextIsNamedInOneLineAndGivesWhite) {
    // Only six or eight hex digits count as a colour. The three-digit short form is not expanded,
    // a leading # is not skipped, and a text of the right length still fails on a digit such as g.
    for (const char* bad : {"", "fff", "12345", "1234567", "gg0000", "#ff0000"}) {
        engine::LogCapture log;
        const auto got = utils::hex2rgb(bad);
        EXPECT_EQ(got, (std::array<double, 4>{1, 1, 1, 1})) << bad;
        ASSERT_EQ(log.lines.size(), 1u) << bad;
        // The quotes are part of what is sought, so the log has to name the text whole and not
        // merely contain it within a longer word.
        const std::string quoted = std::string(1, '"').append(bad).append(1, '"');
        EXPECT_TRUE(log.contains(quoted)) << log.lines[0];
    }
}

TEST(UtilsNumberText, WholeNumbersHaveNoFraction) {
    // These are the texts that printf's %.14g gives: up to 14 significant digits, trailing zeros
    // dropped, and an exponent once the number is too large for 14 digits, as with 1e20.
    const std::pair<double, const char*> cases[] = {{0, "0"}, {3, "3"}, {-12, "-12"}, {0.5, "0.5"}, {1.25, "1.25"},
                                                    {1e20, "1e+20"}, {1.0 / 3, "0.33333333333333"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(utils::numberText(n), text);
}

class UtilsShuffleFixture : public kittest::KitFixture {};

TEST_F(UtilsShuffleFixture, EmptyAndSingleListsComeBackUnchangedAndAreTheListGiven) {
    // The addresses are compared because the shuffle works in place and returns a reference to its
    // argument. A version returning a copy would pass on the contents alone.
    List empty, single{7};
    EXPECT_EQ(&utils::tableShuffle(empty), &empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(&utils::tableShuffle(single), &single);
    EXPECT_EQ(single, List{7});
}

TEST_F(UtilsShuffleFixture, SwapsEachPositionFromTheEndWithOneDrawnFromOneToItself) {
    // The same draws on a generator with the run's seed give the expected order.
    engine::Random reference(11);
    List expected = oneTo(10);
    // One draw for each i from 10 down to 2, nine in all; i is a 1-based position, hence the -1 on
    // both sides. The shuffle must make the same draws in the same order: one more draw, or one
    // for i = 1, would put the two generators out of step.
    for (long long i = 10; i >= 2; --i) std::swap(expected[i - 1], expected[reference.range(1, i) - 1]);

    List list = oneTo(10);
    List& back = utils::tableShuffle(list);
    EXPECT_EQ(&back, &list);
    EXPECT_EQ(list, expected);
    // Sorting back to 1..10 shows that no element was lost or doubled, whatever the order drawn.
    List sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, oneTo(10));
}

TEST(UtilsLists, ChunkTakesFirstToLastAndNothingPastTheEnd) {
    struct Case {
        long long last, first;
        List want;
    };
    // The last position comes before the first, as in the call. Both ends are included and cut to
    // the list: last 10 stops at 6, and first 0 starts at 1. A first beyond the last or beyond the
    // end gives an empty list.
    const Case cases[] = {
        {10, 1, oneTo(6)}, {2, 4, {}}, {4, 2, {2, 3, 4}}, {6, 6, {6}}, {7, 7, {}}, {3, 0, {1, 2, 3}}, {0, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utils::table_chunk(oneTo(6), c.last, c.first), c.want) << "first " << c.first << " last " << c.last;
    EXPECT_EQ(utils::table_chunk(oneTo(6), 2), (List{1, 2}));  // first defaults to 1
}

TEST(UtilsLists, TrimSplitsBeforeNOnlyWhenNIsBelowTheLength) {
    struct Case {
        long long n;
        List head, tail;
    };
    // The element at n opens the tail, so the head has n - 1 elements: n = 3 gives {1, 2} and {3,
    // 4, 5}. At n = 5, the length itself, nothing is split off and the whole list is the head.
    const Case cases[] = {
        {3, {1, 2}, {3, 4, 5}}, {4, {1, 2, 3}, {4, 5}}, {1, {}, oneTo(5)}, {5, oneTo(5), {}}, {9, oneTo(5), {}},
    };
    for (const Case& c : cases) {
        const auto [head, tail] = utils::tableTrim(oneTo(5), c.n);
        EXPECT_EQ(head, c.head) << "n " << c.n;
        EXPECT_EQ(tail, c.tail) << "n " << c.n;
    }
}

TEST(UtilsLists, CloneMergeAndValuesOfATable) {
    const List a{1, 2}, b{3};
    List clone = utils::tableClone(a);
    clone.push_back(9);
    EXPECT_EQ(a, (List{1, 2}));  // a new list
    EXPECT_EQ(utils::tableMerge(a, b), (List{1, 2, 3}));
    EXPECT_EQ(utils::tableMerge(List{}, b), b);

    // The copy ends at the first null, so the 4 behind the gap is dropped too. An empty array
    // stays an array and does not turn into null.
    EXPECT_EQ(utils::tableClone(Value::parse("[1, \"x\", null, 4]")), Value::parse("[1, \"x\"]"));
    EXPECT_EQ(utils::tableClone(Value::parse("[]")), Value::array());

    // The keys are dropped and only the values are kept. They are written here as b, a, c, so
    // "one" coming first shows the sorting by key. A value that is no table, such as 5, gives an
    // empty result.
    const auto values = utils::kvToIndexed(Value::parse(R"({"b": 2, "a": "one", "c": [3]})"));
    ASSERT_EQ(values.size(), 3u);  // the table's own order: its keys sorted
    EXPECT_EQ(values[0], "one");
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[2], Value::parse("[3]"));
    EXPECT_TRUE(utils::kvToIndexed(Value(5)).empty());
}

class UtilsChanceFixture : public kittest::KitFixture {};

TEST_F(UtilsChanceFixture, CoinTossFavoursMinusOneAndPlusOrMinusIsEven) {
    int coinUp = 0, signUp = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const int coin = utils::coinToss(), sign = utils::plusOrMinus();
        // ASSERT stops at the first wrong value, which would otherwise be reported for thousands
        // of draws.
        ASSERT_TRUE(coin == 1 || coin == -1);
        ASSERT_TRUE(sign == 1 || sign == -1);
        coinUp += coin == 1;
        signUp += sign == 1;
    }
    // With 20000 draws the share has a standard deviation of about 0.0035, so 0.02 is more than
    // five of them: wide enough for chance, yet far too narrow to take 0.4 for 0.5.
    EXPECT_NEAR(coinUp / double(draws), 0.4, 0.02);
    EXPECT_NEAR(signUp / double(draws), 0.5, 0.02);
}

class UtilsTimersFixture : public kittest::KitFixture {};

TEST_F(UtilsTimersFixture, CancelAllTimersEndsRunningAndPausedAppTimersOnly) {
    int fired = 0;
    const auto count = [&fired](engine::TimerEvent&) { ++fired; };
    auto running = rt.timers().performWithDelay(100, count);
    auto paused = rt.timers().performWithDelay(100, count);
    rt.timers().pause(paused);
    auto platform = rt.systemTimers().performWithDelay(100, count);

    utils::cancelAllTimers();
    // A paused timer would not fire anyway, so it is resumed after the cancel: only then does its
    // silence show that it was cancelled. The 200 ms that follow outlast every delay of 100.
    rt.timers().resume(paused);
    rt.advance(200);
    EXPECT_FALSE(running->isActive());
    EXPECT_FALSE(paused->isActive());
    EXPECT_EQ(fired, 1);  // the platform's own timer only
}

class UtilsFilesFixture : public kittest::KitFixture {};

TEST_F(UtilsFilesFixture, FileExistsLooksInTheFolderGivenOrTheResourceFolder) {
    const std::string folder = rt.system().folders.temp;
    // The stream is a temporary, destroyed at the end of this statement, so the file is written
    // and closed before it is looked for.
    std::ofstream(folder + "/here.txt") << "x";
    EXPECT_TRUE(utils::fileExists("here.txt", folder));
    EXPECT_FALSE(utils::fileExists("missing.txt", folder));
    EXPECT_FALSE(utils::fileExists("../here.txt", folder + "/.."));  // paths stay inside
    EXPECT_FALSE(utils::fileExists("here.txt"));                    // not in the resource folder

    // Capturing starts only here, so the one line expected belongs to the call without a name and
    // not to the lookups above.
    engine::LogCapture log;
    EXPECT_FALSE(utils::fileExists(""));
    EXPECT_EQ(log.lines, std::vector<std::string>{"fileName is missing"});
}

TEST_F(UtilsFilesFixture, GetImageSizeMeasuresThePictureAndLeavesNothingBehind) {
    const int before = rt.stage().numChildren();
    const engine::Vec2 size = utils::getImageSize("Assets/Images/loading.png");
    EXPECT_EQ(size.x, 64);
    EXPECT_EQ(size.y, 64);
    // The second picture is not square, so swapped width and height would show here, which 64 x 64
    // cannot reveal.
    const engine::Vec2 wide = utils::getImageSize("Assets/Images/hand.png");
    EXPECT_EQ(wide.x, 61);
    EXPECT_EQ(wide.y, 183);
    EXPECT_EQ(rt.stage().numChildren(), before);
}

TEST(UtilsLog, TagMessageAndDataAsJsonOrASingleBlank) {
    engine::LogCapture log;
    utils::log("menu", "opened");
    utils::log("menu", "page", Value::parse(R"({"n": 2})"));
    utils::log("", "", Value("x"));
    // Without data the line ends in a blank after the message. With data, " - " and the JSON
    // follow, so a string keeps its quotes. An empty tag or message still keeps its separators.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"menu - opened ", "menu - page - {\"n\":2}", " -  - \"x\""}));
}

TEST(UtilsPrintR, DumpsNestedTablesWithIndentsBySizeOfTheKey) {
    auto inner = std::make_shared<Classes::DumpTable>();
    inner->entries = {{"x", 1.0}, {"y", std::string("deep")}};
    auto top = std::make_shared<Classes::DumpTable>();
    top->entries = {{"name", std::string("pony")}, {"n", 2.5}, {"ok", true}, {"pos", inner}};
    // The dump prints the identity of each table, so the expected lines are built from the objects
    // themselves.
    const std::string t = top->identity(), i = inner->identity();

    engine::LogCapture log;
    utils::print_r(top);
    // Entries keep the order in which they were given. Text inside a table is quoted, whole
    // numbers lose their fraction, and an empty line closes the dump.
    const std::vector<std::string> want = {
        t + " {",
        "  [name] => \"pony\"",
        "  [n] => 2.5",
        "  [ok] => true",
        "  [pos] => " + i + " {",
        "             [x] => 1",  // 2 + len("pos") + 8
        "             [y] => \"deep\"",
        "           }",  // 2 + len("pos") + 6
        "}",
        "",
    };
    EXPECT_EQ(log.lines, want);
}

TEST(UtilsPrintR, ATableMetAgainPrintsAStarAndItsIdentity) {
    auto shared = std::make_shared<Classes::DumpTable>();
    shared->entries = {{"v", 1.0}};
    auto top = std::make_shared<Classes::DumpTable>();
    // The shared table is a sibling the second time, not a parent, so the dump must remember all
    // tables printed so far and not just those still open. The entry "me" would otherwise recurse
    // without end.
    top->entries = {{"1", shared}, {"22", shared}, {"me", top}};
    const std::string t = top->identity(), s = shared->identity();

    engine::LogCapture log;
    utils::print_r(top);
    // Until this entry goes, top owns a shared_ptr to itself and its count could never reach zero.
    top->entries.clear();  // the table held itself
    const std::vector<std::string> want = {
        t + " {",
        "  [1] => " + s + " {",
        "           [v] => 1",
        "         }",
        "  [22] => " + s + " {",
        "            *" + s,
        "          }",
        "  [me] => " + t + " {",
        "            *" + t,
        "          }",
        "}",
        "",
    };
    EXPECT_EQ(log.lines, want);
}

TEST(UtilsPrintR, AValueThatIsNoTablePrintsAsText) {
    engine::LogCapture log;
    utils::print_r(Classes::DumpValue(std::string("hi")));
    utils::print_r(Value(3));
    utils::print_r(Classes::DumpValue{});
    // Outside a table a text has no quotes, a missing value reads nil, and each call adds an empty
    // line.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"  hi", "", "  3", "", "  nil", ""}));
}

TEST(UtilsPrintR, LooseValuesBecomeTablesKeyedByNameOrPosition) {
    engine::LogCapture log;
    utils::print_r(Value::parse(R"({"list": ["a", false]})"));
    ASSERT_EQ(log.lines.size(), 7u);
    // The identities of tables built inside the call cannot be known beforehand, so only the first
    // 14 characters are compared. The seven lines are two headers, two items, two closing braces
    // and the empty line; the items stand at 2 + len("list") + 8 = 14 blanks.
    EXPECT_EQ(log.lines[1].substr(0, 14), "  [list] => ta");
    EXPECT_EQ(log.lines[2], "              [1] => \"a\"");
    EXPECT_EQ(log.lines[3], "              [2] => false");
    EXPECT_EQ(log.lines[4], "            }");
}

TEST(UtilsStrpos, PatternCharactersKeepTheirMeaning) {
    struct Case {
        const char* text;
        const char* pattern;
        long long start;
        // The 1-based position where the match begins, counted from the start of the text even
        // when the search starts later; empty when nothing matches.
        std::optional<int> at;
    };
    // A negative start counts from the end: -2 in "hello" is position 4. One past the end, 6,
    // still lets an empty pattern match, while 9 does not. In "()q" the brackets are an empty
    // capture and not literal text, so the match is the q at 4 and not the bracket at 2.
    const Case cases[] = {
        {"hello world", "o", 1, 5},
        {"hello world", "o", 6, 8},
        {"hello", "l+", 1, 3},
        {"a.b", ".", 1, 1},
        {"a.b", "%.", 1, 2},
        {"hello", "x", 1, std::nullopt},
        {"hello", "^e", 1, std::nullopt},
        {"hello", "^h", 1, 1},
        {"hello", "o$", 1, 5},
        {"hello", "l$", 1, std::nullopt},
        {"hello", "[aeiou]", 3, 5},
        {"hello", "[^hel]", 1, 5},
        {"x = (a(b)c) y", "%b()", 1, 5},
        {"THE (quick) fox", "%f[%a]%a+", 5, 6},
        {"key=42;", "%d+", 1, 5},
        {"  x", "%S", 1, 3},
        {"abcabc", "(a)bc%1", 1, 1},
        {"aaab", "a-b", 1, 1},
        {"colour", "colou?r", 1, 1},
        {"hello", "l", -2, 4},
        {"hello", "", 9, std::nullopt},
        {"hello", "", 6, 6},
        {"", "x*", 1, 1},
        {"p()q", "()q", 1, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utils::strpos(c.text, c.pattern, c.start), c.at) << "\"" << c.text << "\" / \"" << c.pattern << "\" from " << c.start;
}

TEST(UtilsStrpos, AMalformedPatternIsNamedInOneLineAndDoesNotMatch) {
    // The text begins with a, so in "a)" and "(a)%2" the first part matches and the faulty part
    // behind it is reached. A single line is logged although the text has several positions to
    // try.
    for (const char* bad : {"[a", "%", "(a", "a)", "%b(", "%f(a)", "(a)%2"}) {
        engine::LogCapture log;
        EXPECT_EQ(utils::strpos("a(b)c", bad), std::nullopt) << bad;
        ASSERT_EQ(log.lines.size(), 1u) << bad;
        EXPECT_TRUE(log.contains("malformed pattern")) << log.lines[0];
    }
}

class UtilsListenersFixture : public kittest::KitFixture {};

TEST_F(UtilsListenersFixture, HasEventListenerByNameByFunctionAndByTheObjectItself) {
    auto obj = engine::newRect(nullptr, 0, 0, 10, 10);
    auto other = engine::newRect(nullptr, 0, 0, 10, 10);
    const engine::ListenerId fn = obj->addEventListener("tap", [](engine::Event&) { return false; });
    obj->addEventListener("touch", obj);
    obj->addEventListener("touch", other);

    // The result is an optional, so it is compared with true or false: a test for truth alone
    // would also accept an optional that holds false.
    EXPECT_EQ(utils::hasEventListener(*obj, "tap"), true);
    EXPECT_EQ(utils::hasEventListener(*obj, "key"), false);
    EXPECT_EQ(utils::hasEventListener(*obj, "tap", Classes::ListenerRef(fn)), true);
    EXPECT_EQ(utils::hasEventListener(*obj, "touch", Classes::ListenerRef(fn)), false);
    EXPECT_EQ(utils::hasEventListener(*obj, "touch", Classes::ListenerRef(obj.get())), true);
    // Any other object is sought among the function listeners, where it never is.
    EXPECT_EQ(utils::hasEventListener(*obj, "touch", Classes::ListenerRef(other.get())), false);

    // The id outlives its listener, and asking with it afterwards is a plain false. It was the
    // only tap listener, so the search by name is false as well.
    obj->removeEventListener(fn);
    EXPECT_EQ(utils::hasEventListener(*obj, "tap", Classes::ListenerRef(fn)), false);
    EXPECT_EQ(utils::hasEventListener(*obj, "tap"), false);
}

TEST_F(UtilsListenersFixture, AnEventNameThatIsNoTextGivesNothing) {
    auto obj = engine::newRect(nullptr, 0, 0, 10, 10);
    // An array is refused even with a text inside. The answer is then empty and not false, which
    // keeps "could not ask" apart from "no listener".
    for (const Value& name : {Value(3), Value(), Value::parse("[\"tap\"]")}) {
        engine::LogCapture log;
        EXPECT_EQ(utils::hasEventListener(*obj, name), std::nullopt);
        EXPECT_EQ(log.lines, std::vector<std::string>{"Second argument must be the name of an event"});
    }
}

TEST_F(UtilsListenersFixture, HasCollidedIsFalseWithAMissingObject) {
    auto a = engine::newRect(nullptr, 0, 0, 10, 10);
    EXPECT_FALSE(utils::hasCollided(a.get(), nullptr));
    EXPECT_FALSE(utils::hasCollided(nullptr, a.get()));
    // An object overlaps itself, so this true shows that the two answers above come from the
    // missing object.
    EXPECT_TRUE(utils::hasCollided(a.get(), a.get()));
}

}  // namespace
