/*
 * Tests the command line, whole runs of the app shell, the translation of window events and the
 * fit of the picture in the window. The option tests go through tables of arguments. AppRunFixture
 * calls runApp in a temporary folder and records what the start-up callback and the frame listener
 * saw. PumpFixture feeds hand-made SDL events to an EventPump and compares the touches, keys and
 * system events gathered in seen. The Letterbox tests check the scaling sums with plain numbers.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/App.hpp"
#include "engine/Log.hpp"
#include "engine/Render.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Storage.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// --- options --------------------------------------------------------------------------------------

struct GoodOptions {
    // The arguments without the program name, and a check that the parsed options must pass.
    std::vector<std::string> args;
    std::function<bool(const AppOptions&)> check;
};

TEST(AppOptions, AcceptsEveryOptionInBothSpellings) {
    // The first row pins the defaults of an empty command line. The long seed is the largest
    // unsigned 64-bit number, so it would fail if read as signed or through a double. The last row
    // shows that a repeated option takes its last value, which AppRunFixture::run relies on.
    const GoodOptions cases[] = {
        {{}, [](const AppOptions& o) {
             return o.pixelWidth == 540 && o.pixelHeight == 960 && !o.headless && !o.seconds && !o.seed &&
                    o.environment == "device" && o.script.empty() && o.screenshot.empty() && !o.help;
         }},
        {{"--size", "768x1024"}, [](const AppOptions& o) { return o.pixelWidth == 768 && o.pixelHeight == 1024; }},
        {{"--size=360x780"}, [](const AppOptions& o) { return o.pixelWidth == 360 && o.pixelHeight == 780; }},
        {{"--headless"}, [](const AppOptions& o) { return o.headless; }},
        {{"--seconds", "2.5"}, [](const AppOptions& o) { return o.seconds == 2.5; }},
        {{"--seconds", "0"}, [](const AppOptions& o) { return o.seconds == 0.0; }},
        {{"--seed", "18446744073709551615"}, [](const AppOptions& o) { return o.seed == 18446744073709551615ull; }},
        {{"--data-dir", "/tmp/x y"}, [](const AppOptions& o) { return o.dataDir == "/tmp/x y"; }},
        {{"--environment", "simulator"}, [](const AppOptions& o) { return o.environment == "simulator"; }},
        {{"--environment=device"}, [](const AppOptions& o) { return o.environment == "device"; }},
        {{"--script", "road.txt", "--screenshot", "out.png"},
         [](const AppOptions& o) { return o.script == "road.txt" && o.screenshot == "out.png"; }},
        {{"--help"}, [](const AppOptions& o) { return o.help; }},
        {{"--seed", "1", "--seed", "7"}, [](const AppOptions& o) { return o.seed == 7u; }},
    };
    for (const auto& c : cases) {
        const ParsedOptions p = parseAppOptions(c.args);
        // Only for the failure message, to tell which row went wrong.
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        EXPECT_TRUE(p.ok()) << joined << ": " << p.error;
        EXPECT_TRUE(c.check(p.options)) << joined;
    }
}

TEST(AppOptions, RejectsWrongOnesWithTheReason) {
    // The exact wording is compared, so a changed message needs its row changed too. A value given
    // to a plain switch makes the whole argument unknown, an empty value after = counts as none,
    // and "inf" is refused although common number parsers take it.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"-x"}, "unknown option '-x'"},
        {{"extra"}, "unexpected argument 'extra'"},
        {{"--headless=yes"}, "unknown option '--headless=yes'"},
        {{"--size"}, "--size wants a value"},
        {{"--size", "540"}, "--size wants WxH in pixels (like 540x960), not '540'"},
        {{"--size", "0x960"}, "--size wants WxH in pixels (like 540x960), not '0x960'"},
        {{"--size", "540x-960"}, "--size wants WxH in pixels (like 540x960), not '540x-960'"},
        {{"--size", "540x960x2"}, "--size wants WxH in pixels (like 540x960), not '540x960x2'"},
        {{"--size", "99999x960"}, "--size wants WxH in pixels (like 540x960), not '99999x960'"},
        {{"--seconds", "-1"}, "--seconds wants a number of seconds of 0 or more, not '-1'"},
        {{"--seconds", "inf"}, "--seconds wants a number of seconds of 0 or more, not 'inf'"},
        {{"--seconds", "2s"}, "--seconds wants a number of seconds of 0 or more, not '2s'"},
        {{"--seed", "-3"}, "--seed wants a whole number of 0 or more, not '-3'"},
        {{"--seed", "1.5"}, "--seed wants a whole number of 0 or more, not '1.5'"},
        {{"--environment", "phone"}, "--environment is simulator or device, not 'phone'"},
        {{"--data-dir="}, "--data-dir wants a value"},
        {{"--script"}, "--script wants a value"},
        {{"--headless", "--screenshot"}, "--screenshot wants a value"},
    };
    for (const auto& [args, message] : cases) {
        const ParsedOptions p = parseAppOptions(args);
        // args[0] exists because no row here is empty.
        EXPECT_EQ(p.error, message) << args[0];
    }
}

// --- runs of the whole shell ---------------------------------------------------------------------------

// A temporary folder, the environment variables a test changes, and a way to call runApp.
class AppRunFixture : public ::testing::Test {
protected:
    AppRunFixture() {
        // mkdtemp writes the final name over the X's, so it needs a string that it may change.
        std::string pattern = (fs::temp_directory_path() / "apptest-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data()) ? pattern : "";
        keepEnv("DISPLAY");
        keepEnv("WAYLAND_DISPLAY");
    }
    ~AppRunFixture() override {
        // A variable that was not set before is removed again; setting it to an empty string would
        // not be the same.
        for (const auto& [name, value] : savedEnv_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        // With an error code remove_all reports a failure instead of throwing, which would end the
        // program in a destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void keepEnv(const std::string& name) {
        // The value is copied at once, as the pointer from getenv may not survive a later setenv
        // or unsetenv.
        const char* v = std::getenv(name.c_str());
        savedEnv_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }

    std::string path(const std::string& name) const { return (fs::path(dir_) / name).string(); }
    std::string write(const std::string& name, const std::string& text) const {
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the path is returned.
        std::ofstream(path(name)) << text;
        return path(name);
    }

    // Runs the shell with `args` (a data folder of its own and a small screen, unless args say
    // otherwise); the start-up makes a small scene and notes the app time of every frame.
    int run(std::vector<std::string> args) {
        // The small size goes in front, so that a --size in args comes later and wins.
        args.insert(args.begin(), {"minigames", "--size=90x160"});
        args.push_back("--data-dir=" + path("data"));
        // The pointers lead into the strings of args, so args must not change from here on.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        // Set back for tests that run the shell twice; otherwise the first run's values could pass
        // for the second's.
        started = false;
        lastFrameMs = -1;
        return runApp(static_cast<int>(argv.size()), argv.data(), [this](Runtime& rt) {
            // Stays false if runApp gives up before the start, which is how the tests tell a
            // refusal from a run.
            started = true;
            // The first random number drawn stands for the whole sequence when runs are compared.
            seed = rt.random().unit();
            newRect(&rt.stage(), 100, 100, 80, 80)->setFillColor(Color::rgb255(200, 40, 40));
            rt.addFrameListener([this](double now) { lastFrameMs = now; });
            if (onStart) onStart(rt);
        });
    }

    // Extra start-up work for a test, called last in the callback. It stays set for later runs in
    // the same test.
    std::function<void(Runtime&)> onStart;

    bool started = false;
    double lastFrameMs = -1;
    double seed = 0;

private:
    std::string dir_;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv_;
};

TEST_F(AppRunFixture, WrongOptionPrintsTheReasonAndUsageAndExitsTwo) {
    LogCapture logs;
    EXPECT_EQ(run({"--size", "big"}), 2);
    EXPECT_FALSE(started);
    ASSERT_EQ(logs.lines.size(), 2u);
    EXPECT_EQ(logs.lines[0], "minigames: --size wants WxH in pixels (like 540x960), not 'big'");
    // rfind from position 0 finds only a match at the very start, so this asks whether the line
    // begins with the text.
    EXPECT_EQ(logs.lines[1].rfind("usage: minigames ", 0), 0u);
}

TEST_F(AppRunFixture, NoDisplayWithoutHeadlessSaysSoAndExitsOne) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    LogCapture logs;
    // With neither variable set there is no display to open a window on. The fixture's destructor
    // puts both back.
    EXPECT_EQ(run({}), 1);
    EXPECT_FALSE(started);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("--headless"), std::string::npos);
}

TEST_F(AppRunFixture, BadScriptStopsBeforeTheStartWithFileAndLine) {
    LogCapture logs;
    // The first line is good, yet nothing starts: the whole script is checked before the run.
    EXPECT_EQ(run({"--headless", "--script", write("road.txt", "wait 10\nfly away\n")}), 2);
    EXPECT_FALSE(started);
    EXPECT_TRUE(logs.contains(path("road.txt") + ":2: unknown command 'fly'"));
}

TEST_F(AppRunFixture, ScriptThatFailsWhileRunningExitsTwo) {
    LogCapture logs;
    // The first two lines take about 100 ms and the second fails. The last would go on for 5
    // seconds, so a final frame before 200 ms shows that the run stopped at the failure.
    EXPECT_EQ(run({"--headless", "--script", write("road.txt", "wait 100\ntap-object ghost\nwait 5000\n")}), 2);
    EXPECT_TRUE(started);
    EXPECT_TRUE(logs.contains(path("road.txt") + ":2: no object named 'ghost'"));
    EXPECT_LT(lastFrameMs, 200);
}

TEST_F(AppRunFixture, HeadlessRunsForTheGivenSecondsOfAppTime) {
    EXPECT_EQ(run({"--headless", "--seconds", "0.5"}), 0);
    EXPECT_TRUE(started);
    // The run ends on a whole frame, so it may be off by one frame of about 16.7 ms.
    EXPECT_NEAR(lastFrameMs, 500, 1000.0 / 60);
}

TEST_F(AppRunFixture, HeadlessEndsWithItsScriptOrAfterFiveSeconds) {
    EXPECT_EQ(run({"--headless", "--script", write("road.txt", "wait 300\n")}), 0);
    // Allows 300 to about 333 ms, as the end of the script is noticed within two frames.
    EXPECT_NEAR(lastFrameMs, 300 + 1000.0 / 60, 1000.0 / 60);

    EXPECT_EQ(run({"--headless"}), 0);
    // Without --seconds and without a script a headless run lasts 5 seconds.
    EXPECT_NEAR(lastFrameMs, 5000, 1000.0 / 60);

    // --seconds wins over the script's end.
    EXPECT_EQ(run({"--headless", "--seconds", "1", "--script", path("road.txt")}), 0);
    // The script alone would have ended the run shortly after 300 ms.
    EXPECT_NEAR(lastFrameMs, 1000, 1000.0 / 60);
}

TEST_F(AppRunFixture, AQuitRequestEndsTheLoopAfterItsFrameLikeTheTimeLimit) {
    onStart = [](Runtime& rt) {
        rt.timers().performWithDelay(250, [&rt](TimerEvent&) {
            rt.preferences().save(Value{{"left", "cleanly"}});
            rt.system().requestQuit();
            rt.system().requestQuit();  // a second request changes nothing
        });
    };
    // The 5 seconds are only an upper bound; if the request were ignored, the last frame would
    // come near 5000 ms.
    EXPECT_EQ(run({"--headless", "--seconds", "5", "--screenshot", path("last.png")}), 0);
    // The frame that asked still ran to its end (its listeners saw it); no frame came after.
    EXPECT_NEAR(lastFrameMs, 250, 1000.0 / 60);
    EXPECT_TRUE(fs::is_regular_file(path("last.png")));
    std::ifstream prefs(path("data/preferences.json"));
    // The extra brackets round the first argument keep this from being read as the declaration of
    // a function.
    const std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("cleanly"), std::string::npos);
}

TEST_F(AppRunFixture, SecondsZeroStillDrawsOneFrame) {
    EXPECT_EQ(run({"--headless", "--seconds", "0"}), 0);
    // App time has moved on by exactly one frame when the listener first hears it, hence the tight
    // tolerance.
    EXPECT_NEAR(lastFrameMs, 1000.0 / 60, 1e-9);
}

TEST_F(AppRunFixture, SameSeedSameRun) {
    // One frame is enough, as the number compared is drawn during start-up.
    run({"--headless", "--seconds", "0", "--seed", "42"});
    const double first = seed;
    run({"--headless", "--seconds", "0", "--seed", "42"});
    EXPECT_EQ(seed, first);
    run({"--headless", "--seconds", "0", "--seed", "43"});
    EXPECT_NE(seed, first);
}

TEST_F(AppRunFixture, ScreenshotOnQuitIsAPicture) {
    const std::string shot = path("out.png");
    ASSERT_EQ(run({"--headless", "--seconds", "0.1", "--screenshot", shot}), 0);
    std::ifstream in(shot, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG file has these three letters from its second byte on, so the first byte is skipped.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(AppRunFixture, TheTemporaryFolderIsKeptInsideTheDataFolder) {
    std::vector<std::string> seen;
    // The same callback serves both runs. The size of seen tells them apart: the first writes a
    // file and the second looks for it.
    onStart = [&](Runtime& rt) {
        seen.push_back(rt.system().folders.temp);
        if (seen.size() == 1) std::ofstream(rt.system().folders.temp + "/made-once.htm") << "page";
        else EXPECT_TRUE(rt.files().exists("made-once.htm", FileFolder::Temp)) << "the next run finds it";
    };
    ASSERT_EQ(run({"--headless", "--seconds", "0"}), 0);
    EXPECT_EQ(seen.at(0), path("data") + "/tmp");
    EXPECT_TRUE(fs::is_regular_file(path("data/tmp/made-once.htm"))) << "kept at exit";
    ASSERT_EQ(run({"--headless", "--seconds", "0"}), 0);
    EXPECT_EQ(seen.at(1), seen.at(0));
}

TEST_F(AppRunFixture, DataFolderThatCannotBeMadeIsOneLine) {
    // A plain file stands where the data folder's parent should be, so no folder can be made below
    // it.
    write("file", "x");
    LogCapture logs;
    // Built by hand, as run() ends its arguments with a data folder of its own and the last one
    // given wins.
    std::vector<std::string> args = {"minigames", "--headless", "--data-dir", path("file") + "/sub"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    EXPECT_EQ(runApp(static_cast<int>(argv.size()), argv.data(), [](Runtime&) {}), 2);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("cannot use the data folder"), std::string::npos);
}

// --- the window's events --------------------------------------------------------------------------

// A runtime with a content area of half the screen's pixels, and a pump with no window.
class PumpFixture : public ::testing::Test {
protected:
    PumpFixture() {
        rt.setContentArea(270, 480);  // 540x960 pixels: two pixels a unit
        rt.input().addScreenTouchListener([this](TouchEvent& e) {
            // The cast drops any fraction; the positions used in these tests come out whole.
            seen.push_back(std::string(phaseName(e.phase)) + " " + std::to_string(static_cast<int>(e.x)) + "," +
                           std::to_string(static_cast<int>(e.y)));
            return true;
        });
        rt.input().addKeyListener([this](KeyEvent& e) {
            seen.push_back("key " + e.keyName + (e.phase == KeyPhase::Down ? " down" : " up"));
            return true;
        });
        rt.system().addSystemListener([this](SystemEvent& e) { seen.push_back(systemEventName(e.type)); });
    }

    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // SDL keeps motion and button events in different members of a union, so the position must
        // go into the one that fits the type.
        if (type == SDL_MOUSEMOTION) e.motion.x = x, e.motion.y = y;
        else e.button.x = x, e.button.y = y, e.button.button = button;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    static SDL_Event plain(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }

    Runtime rt;
    // Declared after rt, so it is made after the runtime it refers to and destroyed before it.
    EventPump pump{rt, nullptr};
    std::vector<std::string> seen;
};

TEST_F(PumpFixture, MouseIsFingerZeroInContentUnits) {
    const SDL_Event events[] = {
        mouse(SDL_MOUSEMOTION, 10, 10),                       // no button: no touch
        mouse(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_RIGHT),  // only the left button is a finger
        mouse(SDL_MOUSEBUTTONDOWN, 100, 200),
        mouse(SDL_MOUSEMOTION, 140, 260),
        mouse(SDL_MOUSEBUTTONUP, 150, 300),
        mouse(SDL_MOUSEBUTTONUP, 150, 300),  // a second release is nothing
        mouse(SDL_MOUSEMOTION, 10, 10),
    };
    for (const auto& e : events) pump.handle(e);
    // Pixels are halved: 100,200 becomes 50,100 and 140,260 becomes 70,130. Moves before the press
    // and after the release leave nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"began 50,100", "moved 70,130", "ended 75,150"}));
}

TEST_F(PumpFixture, LosingTheWindowCancelsAHeldFinger) {
    pump.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    pump.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    pump.handle(mouse(SDL_MOUSEBUTTONUP, 100, 200));
    // The cancel carries the finger's last position, and the release that follows is ignored
    // because no finger is down any more.
    EXPECT_EQ(seen, (std::vector<std::string>{"began 50,100", "cancelled 50,100"}));
}

TEST_F(PumpFixture, EscapeAndBackspaceAreTheBackKey) {
    pump.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    pump.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, true));  // held: no repeats
    pump.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    pump.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    pump.handle(key(SDL_KEYUP, SDLK_a));
    // Both keys come out under the one name "back", other keys keep their own, and a release is
    // passed on even without a press before it.
    EXPECT_EQ(seen, (std::vector<std::string>{"key back down", "key back up", "key back down", "key a up"}));
}

TEST_F(PumpFixture, BackgroundAndCloseBecomeSystemEventsAndQuit) {
    pump.handle(plain(SDL_APP_WILLENTERBACKGROUND));
    pump.handle(window(SDL_WINDOWEVENT_MINIMIZED));  // already away: once only
    pump.handle(plain(SDL_APP_DIDENTERFOREGROUND));
    pump.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    pump.handle(window(SDL_WINDOWEVENT_RESTORED));
    pump.handle(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(pump.quitRequested());
    pump.handle(window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(pump.quitRequested());
    // Suspend and resume strictly alternate: going to the background and then being minimized
    // counts once, and so does the doubled restore. Closing the window sets only the quit flag.
    EXPECT_EQ(seen, (std::vector<std::string>{"suspend", "resume", "suspend", "resume"}));
}

// The window may be any size: the screen is shown scaled to fit and centred, and the mouse is
// mapped back through the same box.
TEST_F(PumpFixture, MouseInAResizedWindowMapsBackThroughTheLetterbox) {
    RendererOptions o;
    o.pixelWidth = 540, o.pixelHeight = 960, o.headless = true;
    auto renderer = Renderer::create(rt, o);
    ASSERT_NE(renderer, nullptr);
    SDL_SetWindowSize(renderer->window(), 540, 480);  // half the height: scale 0.5, bars of 135 on each side
    // A second pump that knows the window; the fixture's own has none and could not see the new
    // size.
    EventPump pumpOfWindow(rt, renderer->window());
    pumpOfWindow.handle(mouse(SDL_MOUSEBUTTONDOWN, 135, 0));
    pumpOfWindow.handle(mouse(SDL_MOUSEMOTION, 270, 240));
    pumpOfWindow.handle(mouse(SDL_MOUSEBUTTONUP, 405, 480));
    // Take the bar off, divide by the scale, then halve: x 270 less 135 is 135, at scale 0.5 that
    // is 270 pixels, so 135 units. The three points are the top left corner, the middle and the
    // bottom right corner.
    EXPECT_EQ(seen, (std::vector<std::string>{"began 0,0", "moved 135,240", "ended 270,480"}));
}

TEST(Letterbox, FitsUniformlyAndCentres) {
    // The outer size comes first, then the picture to fit into it. The expected box is scale, x,
    // y, width and height.
    struct Case {
        int ow, oh, iw, ih;
        Letterbox expected;
    };
    // The smaller ratio sets the scale and the space left over is split in two: a width of 1000
    // leaves 460 beside the picture, so x is 230. An empty outer size gives an empty box but keeps
    // scale 1, never 0.
    const Case cases[] = {
        {540, 960, 540, 960, {1, 0, 0, 540, 960}},
        {1080, 1920, 540, 960, {2, 0, 0, 1080, 1920}},
        {540, 480, 540, 960, {0.5, 135, 0, 270, 480}},     // too short: bars left and right
        {1000, 960, 540, 960, {1, 230, 0, 540, 960}},
        {540, 1200, 540, 960, {1, 0, 120, 540, 960}},      // too tall: bars above and below
        {0, 100, 540, 960, {1, 0, 0, 0, 0}},               // nothing to fit into
    };
    for (const Case& c : cases) {
        const Letterbox b = fitInside(c.ow, c.oh, c.iw, c.ih);
        EXPECT_DOUBLE_EQ(b.scale, c.expected.scale) << c.ow << "x" << c.oh;
        EXPECT_DOUBLE_EQ(b.x, c.expected.x) << c.ow << "x" << c.oh;
        EXPECT_DOUBLE_EQ(b.y, c.expected.y) << c.ow << "x" << c.oh;
        EXPECT_DOUBLE_EQ(b.width, c.expected.width) << c.ow << "x" << c.oh;
        EXPECT_DOUBLE_EQ(b.height, c.expected.height) << c.ow << "x" << c.oh;
    }
}

TEST(Letterbox, TheFirstWindowKeepsTheScreenSizeUnlessTheDisplayIsTooSmall) {
    struct Case {
        int w, h, areaW, areaH;
        std::pair<int, int> expected;
    };
    // In the rows where the height is the limit, 48 pixels are kept free: 768 leaves 720, and 540
    // * 720 / 960 is 405. In the row limited by width, 768 shrinks to 600 and so 1024 to 800. An
    // area of 0 leaves the size as it was.
    const Case cases[] = {
        {540, 960, 1920, 1080, {540, 960}},
        {540, 960, 1366, 768, {405, 720}},   // a laptop: 768 less a title bar
        {540, 960, 1280, 800, {423, 752}},
        {768, 1024, 600, 2000, {600, 800}},  // too wide
        {540, 960, 0, 0, {540, 960}},        // no usable area known
    };
    for (const Case& c : cases)
        EXPECT_EQ(initialWindowSize(c.w, c.h, c.areaW, c.areaH), c.expected) << c.areaW << "x" << c.areaH;
}

TEST_F(PumpFixture, StepDeliversQueuedEventsAtTheInputPhase) {
    // SDL's queue is shared by the whole process, so events left by earlier tests are thrown away
    // first.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN, 20, 40);
    // SDL_PushEvent gives 1 only if the event was really queued; 0 means that a filter dropped it.
    ASSERT_EQ(SDL_PushEvent(&down), 1) << SDL_GetError();
    SDL_Event quit = plain(SDL_QUIT);
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    pump.step(1000.0 / 60);
    // One step takes both events. The quit request reaches no listener and shows only in the
    // pump's flag.
    EXPECT_EQ(seen, (std::vector<std::string>{"began 10,20"}));
    EXPECT_TRUE(pump.quitRequested());
}

}  // namespace
