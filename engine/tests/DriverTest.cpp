/*
 * Plays text scripts and direct driver calls against a headless runtime and compares the resulting
 * log, with its times, to hand-written expectations. The flow is text to parseScript, then the
 * Script either to Driver::run, which steps frames itself, or to a ScriptPlayer service, which
 * advances while the test steps the runtime. World supplies the scenes and the listeners that
 * write the log, and since() makes its times relative, so a test must read rt.now() before it
 * plays anything. The parser tests need no runtime and check commands, messages and limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Driver.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

// Rounds to the nearest whole number. It serves for coordinates as well as times: a drag point at
// 43.33 reads "43" and one at 76.67 reads "77".
std::string at(double ms) { return std::to_string(static_cast<long>(std::lround(ms))); }
// Log lines start with the exact time; since() turns it into whole ms from a start.
std::string stamp(double ms) { return std::to_string(ms); }

// Two scenes: "Scenes.start" has a button "play" (leads to "Scenes.next") over a strip that logs
// every touch; the runtime logs keys, taps and system events too, each with its time.
class World {
public:
    // The factory and the listeners capture this World by pointer, so it has to stay where it was
    // built for as long as the runtime can call them.
    World() {
        auto& scenes = rt.scenes();
        scenes.registerScene("Scenes.start", [this] { return std::make_unique<StartScene>(*this); });
        scenes.registerScene("Scenes.next", [] { return std::make_unique<Scene>(); });
        scenes.gotoScene("Scenes.start");
        rt.input().addKeyListener([this](KeyEvent& e) {
            log.push_back(stamp(rt.now()) + " key " + e.keyName + (e.phase == KeyPhase::Down ? " down" : " up"));
            // Only the up phase is claimed as handled. The driver test that expects back() to
            // return true runs with this listener in place.
            return e.phase == KeyPhase::Up;
        });
        rt.input().addScreenTapListener([this](TapEvent& e) {
            log.push_back(stamp(rt.now()) + " tap " + std::to_string(e.numTaps));
            return true;
        });
        rt.system().addSystemListener(
            [this](SystemEvent& e) { log.push_back(stamp(rt.now()) + " system " + systemEventName(e.type)); });
        // One frame runs before any test begins, and the log is emptied after it, so nothing from
        // the setup shows up in an expected log. The clock may have moved by then, which is why
        // tests measure from their own start.
        rt.step();
        log.clear();
    }

    Runtime rt;
    Lines log;

private:
    class StartScene : public Scene {
    public:
        explicit StartScene(World& w) : w_(w) {}
        void create(SceneEvent&) override {
            // Rects are placed by their centre, so the strip covers x 0 to 400 and y 75 to 125.
            // The drags in these tests stay inside it, while a tap at 500,500 misses it and leaves
            // only the runtime's tap line.
            auto strip = newRect(view(), 200, 100, 400, 50);
            strip->name = "strip";
            addTouchListener(*strip, [this](TouchEvent& e) {
                w_.log.push_back(stamp(w_.rt.now()) + " " + phaseName(e.phase) + " " + at(e.x) + "," + at(e.y));
                return true;
            });
            auto play = newRect(view(), 200, 300, 100, 60);
            play->name = "play";
            addTouchListener(*play, [this](TouchEvent& e) {
                // The scene changes on the end of the touch, not on its beginning, so a tap on
                // "play" must run through both phases to lead anywhere.
                if (e.phase == TouchPhase::Ended) w_.rt.scenes().gotoScene("Scenes.next");
                return true;
            });
        }

    private:
        World& w_;
    };
};

// Parses text that is meant to be valid. A failure is reported but does not end the test: an empty
// Script comes back and the caller's own checks run on. The name "road.txt" is what later error
// messages begin with.
Script parsed(const std::string& text) {
    std::string error;
    auto s = parseScript(text, "road.txt", error);
    EXPECT_TRUE(s) << error;
    return s.value_or(Script{});
}

// The drag takes 50 ms, three frames of about 16.67 ms. The key and each tap take one frame
// between down and up, system events take none, and the waits add 100 and 600 ms. That sums to 50
// + 17 + 100 + 17 + 17 + 600, or 800 ms once the fractions are kept.
const char* const kRoad =
    "# a short road\n"
    "drag 10 100 110 100 50\n"
    "\n"
    "back\n"
    "system suspend\n"
    "wait 100\n"
    "system resume\n"
    "tap 500 500\n"
    "tap-object play\n"
    "wait 600\n";

// What the road above does, with the time of each step in ms from the start. A drag of 50 ms
// moves once a frame; the tap on "play" changes the scene and is also a tap.
const Lines kRoadLog = {
    "0 began 10,100",   "17 moved 43,100", "33 moved 77,100",    "50 moved 110,100",  "50 ended 110,100",
    "50 key back down", "67 key back up",  "67 system suspend", "167 system resume", "183 tap 1",
    "200 tap 1",
};

// Rewrites each line's leading time as whole ms after start. std::stod stops at the first space,
// and the text from that space on is kept, so with a start of 16.666667 the line "66.666667 key
// back down" becomes "50 key back down". Subtracting before rounding keeps two roundings from
// adding up to an error of 1 ms.
Lines since(const Lines& log, double start) {
    Lines out;
    for (const auto& line : log) out.push_back(at(std::stod(line) - start) + line.substr(line.find(' ')));
    return out;
}

TEST(ScriptRunner, PlaysASmallScriptOnTheRuntime) {
    World w;
    std::string error;
    ASSERT_TRUE(w.rt.scenes().isRegistered("Scenes.start"));
    const double start = w.rt.now();
    // run() returns once the script is over, having stepped every frame itself, so the log and the
    // clock can be checked straight away.
    ASSERT_TRUE(Driver(w.rt).run(parsed(kRoad), error)) << error;
    EXPECT_EQ(since(w.log, start), kRoadLog);
    EXPECT_EQ(w.rt.scenes().currentName(), "Scenes.next");
    // The road ends with the wait after the tap on "play".
    EXPECT_NEAR(w.rt.now() - start, 200 + 600, 1e-6);
}

TEST(ScriptRunner, PlayerAtTheAppsPaceMatchesTheDriver) {
    World w;
    // The player is a service of the input phase and moves on only when the runtime steps. The
    // same script must give the same log as under the driver.
    auto& player = w.rt.addService(FramePhase::Input, std::make_unique<ScriptPlayer>(w.rt, parsed(kRoad)));
    // The player starts at the first frame it sees; times are counted from there.
    w.rt.step();
    const double start = w.rt.now();
    // 800 ms needs about 48 frames. The cap of 1000 only keeps a player that never finishes from
    // hanging the test, and the assertion after the loop reports that case.
    for (int i = 0; i < 1000 && !player.finished(); ++i) w.rt.step();
    ASSERT_TRUE(player.finished());
    EXPECT_FALSE(player.failed()) << player.error();
    EXPECT_EQ(since(w.log, start), kRoadLog);
    EXPECT_NEAR(w.rt.now() - start, 200 + 600, 1e-6);
    EXPECT_EQ(w.rt.scenes().currentName(), "Scenes.next");
}

// A finger held across a wait and a screenshot: each phase comes at once, where the line stands,
// and takes no time of its own.
TEST(ScriptRunner, PlaysOnePhaseOfATouchALine) {
    World w;
    std::string error;
    // Only the two waits move the clock, 100 and then 50 ms, so the last event and the end of the
    // script both fall at 150.
    const double start = w.rt.now();
    ASSERT_TRUE(Driver(w.rt).run(parsed("press 10 100\nwait 100\nmove 60 100\nscreenshot held.png\nmove 90 110\n"
                                        "wait 50\nrelease 90 110\npress 20 100\ncancel 30 100\n"),
                                 error))
        << error;
    // Both moves carry the time 100, since neither the first move nor the screenshot between them
    // uses a frame. The second press at 150 shows that a new touch can begin at the very time the
    // last one ended.
    const Lines expected = {"0 began 10,100",  "100 moved 60,100",  "100 moved 90,110", "150 ended 90,110",
                            "150 began 20,100", "150 cancelled 30,100"};
    EXPECT_EQ(since(w.log, start), expected);
    EXPECT_NEAR(w.rt.now() - start, 150, 1e-6);
}

TEST(ScriptRunner, StopsAtACommandThatCannotRun) {
    World w;
    std::string error;
    // A tap-object name runs to the end of its line, so "nothing here" is one name. The object is
    // looked up when the command runs, which is why the script parses and the key before it is
    // still played.
    EXPECT_FALSE(Driver(w.rt).run(parsed("back\ntap-object nothing here\nsystem suspend\n"), error));
    EXPECT_EQ(error, "road.txt:2: no object named 'nothing here'");
    EXPECT_EQ(w.log.size(), 2u);  // the back key only

    auto& player = w.rt.addService(FramePhase::Input, std::make_unique<ScriptPlayer>(w.rt, parsed("wait 20\ntap-object gone\n")));
    // Ten frames are about 167 ms, well past the 20 ms wait, so the player has reached its second
    // line. Its failure is kept in failed() and error() and does not come out of step().
    for (int i = 0; i < 10; ++i) w.rt.step();
    EXPECT_TRUE(player.failed());
    EXPECT_EQ(player.error(), "road.txt:2: no object named 'gone'");
}

TEST(ScriptRunner, SceneEntersARegisteredSceneAtOnce) {
    World w;
    std::string error;
    const double start = w.rt.now();
    ASSERT_TRUE(Driver(w.rt).run(parsed("scene Scenes.next\n"), error)) << error;
    EXPECT_EQ(w.rt.scenes().currentName(), "Scenes.next");
    EXPECT_EQ(w.rt.scenes().previousName(), "Scenes.start");
    EXPECT_FALSE(w.rt.scenes().isChanging()) << "no effect: the change is over";
    // Exact equality is meant here: entering a scene must not step even one frame.
    EXPECT_EQ(w.rt.now(), start) << "it takes no time";

    // The second row depends on the run above, which left "Scenes.next" on show. Each script ends
    // with "back", whose key lines would appear in the log if the script went on after the
    // refusal.
    const std::pair<const char*, const char*> refused[] = {
        {"wait 10\nscene Scenes.nowhere\nback\n", "road.txt:2: no scene named 'Scenes.nowhere'"},
        {"scene Scenes.next\nback\n", "road.txt:1: the scene manager refused 'Scenes.next'"},  // showing already
    };
    for (const auto& [text, message] : refused) {
        LogCapture logs;
        // Both rows share one World, so the log is emptied to hold only what this script does.
        w.log.clear();
        EXPECT_FALSE(Driver(w.rt).run(parsed(text), error)) << text;
        EXPECT_EQ(error, message);
        EXPECT_TRUE(w.log.empty()) << "the script stops there";
    }
}

TEST(ScriptRunner, ScreenshotWithoutRendererIsLoggedAndTheScriptGoesOn) {
    World w;
    LogCapture logs;
    std::string error;
    EXPECT_TRUE(Driver(w.rt).run(parsed("screenshot out.png\nsystem resume\n"), error)) << error;
    EXPECT_TRUE(logs.contains("out.png"));
    // The one entry is the system event after the screenshot, which proves that the script was not
    // stopped.
    ASSERT_EQ(w.log.size(), 1u);
}

// --- parsing ------------------------------------------------------------------------------------

struct GoodLine {
    const char* line;
    ScriptOp op;
    // What a command does not use is expected to be 0. A drag without a time is the exception: its
    // ms is 250.
    double x1, y1, x2, y2, ms;
    // The name or file argument of tap-object, scene and screenshot, and empty for the other
    // commands.
    const char* text;
};

TEST(ScriptParser, ReadsEveryCommand) {
    // Besides one row or more for each command, the table pins the spacing rules: gaps around
    // words are dropped, spaces inside a name or file are kept, and a carriage return at the end
    // is ignored, so files with CRLF line ends work.
    const GoodLine cases[] = {
        {"tap 10 20.5", ScriptOp::Tap, 10, 20.5, 0, 0, 0, ""},
        {"  tap   -3 4  ", ScriptOp::Tap, -3, 4, 0, 0, 0, ""},
        {"tap-object btn-play", ScriptOp::TapObject, 0, 0, 0, 0, 0, "btn-play"},
        {"tap-object two words ", ScriptOp::TapObject, 0, 0, 0, 0, 0, "two words"},
        {"drag 1 2 3 4", ScriptOp::Drag, 1, 2, 3, 4, 250, ""},
        {"drag 1 2 3 4 500", ScriptOp::Drag, 1, 2, 3, 4, 500, ""},
        {"back", ScriptOp::Back, 0, 0, 0, 0, 0, ""},
        {"wait 1500", ScriptOp::Wait, 0, 0, 0, 0, 1500, ""},
        {"wait 0", ScriptOp::Wait, 0, 0, 0, 0, 0, ""},
        {"screenshot shots/menu 1.png", ScriptOp::Screenshot, 0, 0, 0, 0, 0, "shots/menu 1.png"},
        {"tap 1 2\r", ScriptOp::Tap, 1, 2, 0, 0, 0, ""},
        {"scene common.scene-parents2", ScriptOp::Scene, 0, 0, 0, 0, 0, "common.scene-parents2"},
        {"press 5 6", ScriptOp::Press, 5, 6, 0, 0, 0, ""},
        {"move -1 2.5", ScriptOp::Move, -1, 2.5, 0, 0, 0, ""},
        {"release 7 8", ScriptOp::Release, 7, 8, 0, 0, 0, ""},
        {"cancel 9 10", ScriptOp::Cancel, 9, 10, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        std::string error;
        auto s = parseScript(c.line, "f", error);
        // This has to be an assertion, because the next line reads commands[0] and must not run on
        // a failed or empty parse.
        ASSERT_TRUE(s && s->commands.size() == 1) << c.line << ": " << error;
        const auto& cmd = s->commands[0];
        EXPECT_EQ(cmd.op, c.op) << c.line;
        EXPECT_EQ(cmd.line, 1);
        EXPECT_EQ(cmd.x1, c.x1) << c.line;
        EXPECT_EQ(cmd.y1, c.y1) << c.line;
        EXPECT_EQ(cmd.x2, c.x2) << c.line;
        EXPECT_EQ(cmd.y2, c.y2) << c.line;
        EXPECT_EQ(cmd.ms, c.ms) << c.line;
        EXPECT_EQ(cmd.text, c.text) << c.line;
    }
    std::string error;
    // Comments and blank lines yield no command but still count as lines, so the second command is
    // number 5. Messages can then point at the line an editor shows.
    auto s = parseScript("system suspend\n# note\n\n   \nsystem resume", "f", error);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->commands.size(), 2u);
    EXPECT_EQ(s->commands[0].system, SystemEventType::Suspend);
    EXPECT_EQ(s->commands[1].system, SystemEventType::Resume);
    EXPECT_EQ(s->commands[1].line, 5);
}

TEST(ScriptParser, NamesTheFileLineAndReasonOfTheFirstBadLine) {
    // The word count is checked as well as the words, so "tap 1 2 3" is refused although its
    // numbers are good. "nan" is refused although the C number parsers accept it, and command
    // names are case-sensitive.
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1 2", "s.txt:2: unknown command 'jump'"},
        {"tap 1", "s.txt:2: expected 'tap X Y'"},
        {"tap 1 2 3", "s.txt:2: expected 'tap X Y'"},
        {"tap one 2", "s.txt:2: 'one' is not a number"},
        {"tap 1 2px", "s.txt:2: '2px' is not a number"},
        {"tap nan 2", "s.txt:2: 'nan' is not a number"},
        {"drag 1 2 3", "s.txt:2: expected 'drag X1 Y1 X2 Y2 [MS]'"},
        {"drag 1 2 3 4 -5", "s.txt:2: a time must not be negative"},
        {"wait", "s.txt:2: expected 'wait MS'"},
        {"wait -1", "s.txt:2: a time must not be negative"},
        {"back now", "s.txt:2: expected 'back'"},
        {"tap-object", "s.txt:2: expected 'tap-object NAME'"},
        {"screenshot", "s.txt:2: expected 'screenshot FILE'"},
        {"system sleep", "s.txt:2: unknown system event 'sleep' (suspend or resume)"},
        {"TAP 1 2", "s.txt:2: unknown command 'TAP'"},
        {"scene", "s.txt:2: expected 'scene NAME'"},
        {"scene two words", "s.txt:2: expected 'scene NAME'"},
        {"press 1", "s.txt:2: expected 'press X Y'"},
        {"move 1 2 3", "s.txt:2: expected 'move X Y'"},
        {"release x 2", "s.txt:2: 'x' is not a number"},
        {"cancel", "s.txt:2: expected 'cancel X Y'"},
    };
    for (const auto& [line, message] : cases) {
        std::string error;
        EXPECT_FALSE(parseScript(std::string("wait 10\n") + line + "\nfoo\n", "s.txt", error)) << line;
        EXPECT_EQ(error, message) << line;
    }
}

TEST(ScriptParser, MissingFileIsOneLine) {
    std::string error;
    EXPECT_FALSE(loadScript("/nonexistent/road.txt", error));
    EXPECT_EQ(error, "/nonexistent/road.txt: cannot read the script (No such file or directory)");
}

// One rule says what separates words and what makes a line blank, whatever the whitespace.
TEST(ScriptParser, EveryKindOfGapSeparatesWordsAndMakesBlankLines) {
    // An empty list still means success: a file of nothing but gaps and comments is a valid script
    // without commands.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"\f", {}},
        {"\v", {}},
        {" \t\f\v\r", {}},
        {"\f# a comment after a form feed", {}},
        {"tap\f1\v2\r", {"tap 1,2"}},
        {"\vtap-object\fplay\f", {"tap-object play"}},
        {"\xEF\xBB\xBF" "tap 3 4\nback", {"tap 3,4", "back"}},  // a byte-order mark at the start
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        const auto s = parseScript(text, "f", error);
        ASSERT_TRUE(s) << error;
        // The commands are turned back into short text so that one comparison covers their number,
        // order and arguments. Another kind of command used in the table would need its own line
        // here, or it would be dropped from the comparison.
        std::vector<std::string> got;
        for (const auto& c : s->commands) {
            if (c.op == ScriptOp::Tap) got.push_back("tap " + at(c.x1) + "," + at(c.y1));
            if (c.op == ScriptOp::TapObject) got.push_back("tap-object " + c.text);
            if (c.op == ScriptOp::Back) got.push_back("back");
        }
        EXPECT_EQ(got, expected) << ::testing::PrintToString(text);
    }
}

// Bytes that are not printable reach the terminal as \xNN, and a long word is cut.
TEST(ScriptParser, MessagesQuoteWhatIsNotPrintable) {
    // The first text is given its length because the zero byte would otherwise end it early. The
    // mark before "back" is a separate literal since b and a are hex digits and would be read into
    // the escape. A word of 100 letters is shown as its first 40 and three dots.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("\x01\x02\x7f\0 1", 6), "f:1: unknown command '\\x01\\x02\\x7f\\x00'"},
        {"tap 1 \xff\xfe", "f:1: '\\xff\\xfe' is not a number"},
        {"system \x1b[2J", "f:1: unknown system event '\\x1b[2J' (suspend or resume)"},
        {"tap 1 2\n\xEF\xBB\xBF" "back", "f:2: unknown command '\\xef\\xbb\\xbfback'"},  // a mark is only skipped at the start
        {std::string(100, 'z'), "f:1: unknown command '" + std::string(40, 'z') + "...'"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(parseScript(text, "f", error)) << ::testing::PrintToString(text);
        EXPECT_EQ(error, message);
    }
}

// A script may run at most a day of app time; the line that passes it is refused.
TEST(ScriptParser, TimeIsBounded) {
    const std::string day = std::to_string(static_cast<long long>(kLongestScriptMs));
    // The limit is on the running total, not on a single line. Two waits of 43200000 ms fill the
    // day exactly, so the one frame of the key between them makes the third line the one that
    // passes it.
    const std::pair<std::string, std::string> refused[] = {
        {"tap 1 1\ndrag 10 10 20 20 3e10", "s.txt:2"},
        {"wait 1e300", "s.txt:1"},
        {"wait " + day + "\ntap 1 1", "s.txt:2"},
        {"wait 43200000\nback\nwait 43200000", "s.txt:3"},
    };
    for (const auto& [text, where] : refused) {
        std::string error;
        EXPECT_FALSE(parseScript(text, "s.txt", error)) << text;
        EXPECT_EQ(error, where + ": the script runs past a day of app time (" + day + " ms)");
    }
    std::string error;
    // Exactly a day is still allowed, and a screenshot and a system event may follow because they
    // take no time.
    EXPECT_TRUE(parseScript("wait " + day + "\nscreenshot a.png\nsystem suspend", "s.txt", error)) << error;
    // A long drag moves once a frame without holding an action for each frame.
    const auto drag = parseScript("drag 0 0 100 0 " + day, "s.txt", error);
    ASSERT_TRUE(drag) << error;
    const auto actions = scheduleScript(*drag);
    // The three are the beginning, one repeated move and the end. The move holds a count, 86400000
    // ms over 16.67 ms or about 5184000, and its last repeat must fall at the end of the drag.
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[1].count, static_cast<int>(std::lround(kLongestScriptMs / Clock::kFrameMs)));
    EXPECT_NEAR(actions[1].lastMs(), kLongestScriptMs, 1e-6);
}

TEST(ScriptParser, FileSizeIsBounded) {
    const std::string path = ::testing::TempDir() + "driver-test-large-script.txt";
    const std::string line = "wait 0\n";
    std::string text;
    while (text.size() + line.size() <= kLargestScriptBytes) text += line;
    // Fills the text to exactly the largest size. The few bytes left are too short for another
    // "wait 0", and as # signs they form a comment, so the file at the limit still parses.
    text.append(kLargestScriptBytes - text.size(), '#');
    for (const bool over : {false, true}) {
        {
            // Binary mode keeps newlines from being translated, which would change the size on
            // some platforms.
            std::FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(text.data(), 1, text.size(), f);
            if (over) std::fputs("\nback\n", f);
            std::fclose(f);
        }
        std::string error;
        const auto s = loadScript(path, error);
        EXPECT_EQ(s.has_value(), !over) << error;
        // One more than the newlines in the text is the number of its last line. The extra bytes
        // begin right after that line's # signs, so this is where the limit is passed.
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        if (over) {
            EXPECT_EQ(error, path + ":" + std::to_string(lines) + ": the script is larger than 2 MB");
        }
    }
    std::remove(path.c_str());
}

// --- the driver's own operations -------------------------------------------------------------------

TEST(DriverOps, TapDragAndBackStepFramesLikeAFinger) {
    World w;
    Driver d(w.rt);
    const double t0 = w.rt.now();
    d.tap(50, 100);
    // Three moves over 100 ms leave two frames between moves: from the start at 16.67 they come at
    // 50, 83.33 and 116.67, each 100 further in x.
    d.drag({0, 100}, {300, 100}, 3, 100);
    EXPECT_TRUE(d.back());
    d.advance(100);
    EXPECT_EQ(since(w.log, t0), (Lines{"0 began 50,100", "17 ended 50,100", "17 tap 1", "17 began 0,100", "50 moved 100,100",
                               "83 moved 200,100", "117 moved 300,100", "117 ended 300,100", "117 key back down",
                               "133 key back up"}));
    // One frame for the tap, 100 ms for the drag, one frame for the key and 100 ms of advance:
    // 16.67 + 100 + 16.67 + 100.
    EXPECT_NEAR(w.rt.now() - t0, 233.33, 0.01);
}

TEST(DriverOps, FindObjectPrefersWhatAFingerCanReach) {
    Runtime rt;
    Driver d(rt);
    auto hidden = newGroup(&rt.stage());
    // Hiding the group is enough to put its child out of a finger's reach, though the child itself
    // is left visible.
    hidden->isVisible = false;
    auto shy = newRect(hidden.get(), 0, 0, 10, 10);
    shy->name = "twin";
    EXPECT_EQ(d.findObject("twin"), shy.get());  // the only one: found though hidden

    auto bottom = newRect(&rt.stage(), 0, 0, 10, 10);
    bottom->name = "twin";
    auto top = newRect(&rt.stage(), 0, 0, 10, 10);
    top->name = "twin";
    // The two rects cover each other, and the one added later lies on top, so it is the one a
    // touch would meet.
    EXPECT_EQ(d.findObject("twin"), top.get());
    top->setAlpha(0);
    // With alpha 0 the top rect counts as out of reach, and the lower one is chosen over both it
    // and the hidden one.
    EXPECT_EQ(d.findObject("twin"), bottom.get());
    EXPECT_EQ(d.findObject("nobody"), nullptr);
}

TEST(DriverOps, TapObjectHitsTheCentreOfTheContentBounds) {
    Runtime rt;
    Driver d(rt);
    auto g = newGroup(&rt.stage());
    // The group's scale and offset make local and content positions differ: local x 10 becomes 100
    // + 2 * 10 = 120. A tap sent to the local position would fail the check on x.
    g->x = 100, g->xScale = 2;
    auto target = newRect(g.get(), 10, 20, 30, 40);  // centred: content x 100+2*(10-15)..100+2*(10+15)
    target->name = "target";
    std::vector<TouchEvent> seen;
    // The events are stored by value, since the listener is only lent a reference to each.
    addTouchListener(*target, [&](TouchEvent& e) { seen.push_back(e); return true; });
    EXPECT_TRUE(d.tapObject("target"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_DOUBLE_EQ(seen[0].x, 120);
    EXPECT_DOUBLE_EQ(seen[0].y, 20);
    EXPECT_EQ(seen[1].phase, TouchPhase::Ended);

    LogCapture logs;
    EXPECT_FALSE(d.tapObject("missing"));
    EXPECT_TRUE(logs.contains("no object named 'missing'"));
}

}  // namespace
