/*
 * Runs the program from command line to exit code: the arguments become options, the options
 * configure a runtime with its services, and one of two loops steps it until LoopEnd says stop.
 * The headless loop steps without waiting, while the windowed one paces frames by the wall clock.
 * EventPump, a service of the input phase in windowed runs, turns SDL events into touches, keys
 * and system events. The exit code is 0 for a normal end, 1 when the display, window or screenshot
 * fails, and 2 for bad options, a bad script or an unusable data folder.
 */
#include "engine/App.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "QuitSignals.hpp"
#include "engine/Driver.hpp"
#include "engine/Log.hpp"
#include "engine/Render.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Slack for rounding in summed frame times: a clock a hair short of the limit would otherwise cost
// one more frame.
constexpr double kEpsilonMs = 1e-6;
// Used only when a headless run has neither --seconds nor a script to end it.
constexpr double kHeadlessDefaultMs = 5000;
// Behind by more than this, the loop lets the time go rather than run a burst of frames.
constexpr int kMaxCatchUpFrames = 5;
constexpr int kMaxPixels = 16384;

// --- option parsing ---------------------------------------------------------------------------

template <class T>
bool parseWhole(const std::string& s, T& out) {
    // The number must fill the whole string: "540" passes, while "", "540px" and a value too large
    // for the type fail. An unsigned type also refuses "-1".
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool parseSize(const std::string& s, int& w, int& h) {
    // Splits at the first x, so "540x960x2" fails on its second half, "960x2". A failure can leave
    // `w` already overwritten ("540xabc"), so the outputs count only when this returns true.
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    return parseWhole(s.substr(0, x), w) && parseWhole(s.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= kMaxPixels && h <= kMaxPixels;
}

bool parseSeconds(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads "inf" and "nan", which would make a meaningless time limit, so
    // finiteness is checked separately.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out) && out >= 0;
}

// Applies one option that takes a value; the reason when the value is wrong.
std::string applyValue(AppOptions& o, const std::string& name, const std::string& v) {
    if (name == "--size") {
        if (!parseSize(v, o.pixelWidth, o.pixelHeight)) return "--size wants WxH in pixels (like 540x960), not '" + v + "'";
    } else if (name == "--seconds") {
        double s = 0;
        if (!parseSeconds(v, s)) return "--seconds wants a number of seconds of 0 or more, not '" + v + "'";
        o.seconds = s;
    } else if (name == "--seed") {
        std::uint64_t seed = 0;
        if (!parseWhole(v, seed)) return "--seed wants a whole number of 0 or more, not '" + v + "'";
        o.seed = seed;
    } else if (name == "--environment") {
        if (v != "simulator" && v != "device") return "--environment is simulator or device, not '" + v + "'";
        o.environment = v;
    } else if (v.empty()) {
        // The options above refuse an empty value through their own checks and messages; from here
        // on the values are free text, where only emptiness can be wrong.
        return name + " wants a value";
    } else if (name == "--data-dir") {
        o.dataDir = v;
    } else if (name == "--script") {
        o.script = v;
    } else if (name == "--screenshot") {
        o.screenshot = v;
    }
    return "";
}

bool takesValue(const std::string& name) {
    // Must match the names applyValue handles: a name listed only here would have its value
    // accepted and silently dropped.
    static const char* const kValued[] = {"--size", "--seconds", "--seed", "--data-dir", "--environment", "--script", "--screenshot"};
    return std::any_of(std::begin(kValued), std::end(kValued), [&](const char* n) { return name == n; });
}

// --- the display -----------------------------------------------------------------------------------

bool hasDisplay() {
    // A variable that is set but empty counts as unset.
    auto set = [](const char* var) {
        const char* v = std::getenv(var);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::string programName(int argc, char** argv) {
    if (argc < 1 || !argv[0] || !*argv[0]) return "minigames";
    return fs::path(argv[0]).filename().string();
}

// The random number fills the upper 32 bits and the clock is mixed over the whole, so seeds still
// differ between runs where random_device repeats its sequence.
std::uint64_t freshSeed() {
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(device()) << 32) ^ ticks;
}

// --- the loop -----------------------------------------------------------------------------------

struct LoopEnd {
    // Both pointers are borrowed from services the runtime owns; null means the run has no such
    // service.
    const EventPump* pump = nullptr;
    const ScriptPlayer* player = nullptr;
    std::optional<double> limitMs;
    bool quitAtScriptEnd = false;

    // Asked after a step, so every run gets at least one frame. A failed script ends any run, a
    // finished one only when quitAtScriptEnd is set.
    bool reached(Runtime& rt) const {
        if (QuitSignals::received()) return true;
        if (pump && pump->quitRequested()) return true;
        if (rt.system().quitRequested()) return true;
        if (player && player->failed()) return true;
        if (quitAtScriptEnd && player && player->finished()) return true;
        return limitMs && rt.now() + kEpsilonMs >= *limitMs;
    }
};

void runHeadless(Runtime& rt, const LoopEnd& end) {
    do rt.step();
    while (!end.reached(rt));
}

// `owed` is wall time not yet turned into frames, and each step pays off one frame length. If a
// frame were 10 ms and 25 ms were owed, two steps would run and 5 ms carry over, which keeps the
// average rate true.
void runRealTime(Runtime& rt, const LoopEnd& end) {
    const double frameMs = Clock::kFrameMs;
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    // `last` moves on every pass, even one that only sleeps; `lastStepped` moves only when frames
    // run, so it measures the time between shown batches.
    Uint64 last = SDL_GetPerformanceCounter(), lastStepped = last;
    double owed = frameMs;  // the first frame at once
    for (;;) {
        const Uint64 now = SDL_GetPerformanceCounter();
        owed = std::min(owed + static_cast<double>(now - last) / ticksPerMs, kMaxCatchUpFrames * frameMs);
        last = now;
        if (owed < frameMs) {
            // Until the next frame is due, to the microsecond: a whole-millisecond delay would
            // come back early and spin through the rest.
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(frameMs - owed));
            continue;
        }
        // The wall time since the last frames, shared by the frames stepped now.
        const double wallMs = static_cast<double>(now - lastStepped) / ticksPerMs;
        // At least 1 here, since less than one owed frame has already gone back to sleep; the
        // division below relies on that.
        const double frames = std::floor(owed / frameMs);
        for (double i = 0; i < frames; ++i) rt.frameRate().noteFrame(wallMs / frames);
        lastStepped = now;
        while (owed >= frameMs) {
            rt.step();  // a frame that changed is shown; with vsync that waits for the display
            owed -= frameMs;
            // Checked after each step, so a quit in the middle of a catch-up burst does not wait
            // for the rest.
            if (end.reached(rt)) return;
        }
    }
}

// The folder for preferences and logs; the reason in `error` when it cannot be made.
std::string prepareDataDir(const AppOptions& o, std::string& error) {
    // The path is returned even on failure, so the caller must look at `error`, which it passes in
    // empty.
    const std::string dir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) error = "cannot use the data folder " + dir + (ec ? ": " + ec.message() : "");
    return dir;
}

}  // namespace

// Accepts both "--size=540x960" and "--size 540x960", and a repeated option overrides the earlier
// one. Parsing stops at the first error, but not at --help, so a bad argument after it is still
// reported.
ParsedOptions parseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    for (std::size_t i = 0; i < args.size() && out.ok(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name == "--help" || name == "-h") {
            out.options.help = true;
        } else if (name == "--headless" && !value) {
            out.options.headless = true;
        } else if (takesValue(name)) {
            // The next argument is taken whatever it looks like: "--seconds -1" reaches the range
            // check, and "--script --headless" names a file called "--headless".
            if (!value && i + 1 < args.size()) value = args[++i];
            out.error = value ? applyValue(out.options, name, *value) : name + " wants a value";
        } else if (name.rfind("-", 0) == 0) {
            // "--headless=1" lands here too, because that flag takes no value. The message quotes
            // the argument as typed, not the name cut at the equals sign.
            out.error = "unknown option '" + args[i] + "'";
        } else {
            out.error = "unexpected argument '" + args[i] + "'";
        }
    }
    return out;
}

std::string appUsage(const std::string& program) {
    return "usage: " + program +
           " [--size WxH] [--headless] [--seconds S] [--seed N] [--data-dir DIR]"
           " [--environment simulator|device] [--script FILE] [--screenshot FILE] [--help]";
}

// Tries XDG_DATA_HOME, then HOME, then the temporary folder; a variable that is empty is passed
// over like a missing one.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "minigames").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "minigames").string();
    return (fs::temp_directory_path() / "minigames").string();
}

int runApp(int argc, char** argv, std::function<void(Runtime&)> startup, AppHooks hooks) {
    const std::string program = programName(argc, argv);
    // Skips the program name, and the min keeps the range valid (and empty) when argc is 0.
    const ParsedOptions parsed = parseAppOptions(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (!parsed.ok()) {
        logLine(program + ": " + parsed.error);
        logLine(appUsage(program));
        return 2;
    }
    const AppOptions& o = parsed.options;
    if (o.help) {
        std::printf("%s\n", appUsage(program).c_str());
        return 0;
    }

    std::string error;
    std::optional<Script> script;
    // Loaded before any window or runtime exists, so an unreadable script ends the run with
    // nothing to undo.
    if (!o.script.empty() && !(script = loadScript(o.script, error))) {
        logLine(error);
        return 2;
    }
    if (!o.headless && !hasDisplay()) {
        logLine(program + ": no display ($DISPLAY and $WAYLAND_DISPLAY are unset); run with --headless");
        return 1;
    }
    RuntimeConfig cfg;
    cfg.pixelWidth = o.pixelWidth;
    cfg.pixelHeight = o.pixelHeight;
    cfg.seed = o.seed ? *o.seed : freshSeed();
    cfg.environment = o.environment;
    cfg.folders.data = prepareDataDir(o, error);
    if (!error.empty()) {
        logLine(program + ": " + error);
        return 2;
    }
    // Files made once and reused (the privacy page's copy) must outlive the run.
    cfg.folders.temp = (fs::path(cfg.folders.data) / kTempFolderName).string();

    // Our handlers, not SDL's: SDL would turn the signals into an event that only a window reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Declared before the runtime, so it is destroyed after it.
    const QuitSignals signals;
    Runtime rt(cfg);
    RendererOptions ro;
    ro.pixelWidth = o.pixelWidth;
    ro.pixelHeight = o.pixelHeight;
    ro.headless = o.headless;
    ro.title = hooks.title;
    auto renderer = Renderer::create(rt, ro);
    // Only a windowed run needs a renderer; a headless one carries on without it and just cannot
    // take a screenshot.
    if (!renderer && !o.headless) {
        logLine(program + ": the window could not open; run with --headless");
        return 1;
    }
    // Taken before ownership moves into the runtime, for the event pump and the final screenshot;
    // null when a headless run has no renderer.
    Renderer* shown = renderer.get();
    if (renderer) rt.addService(FramePhase::Render, std::move(renderer));

    LoopEnd end;
    if (!o.headless) end.pump = &rt.addService(FramePhase::Input, std::make_unique<EventPump>(rt, shown->window()));
    if (script) end.player = &rt.addService(FramePhase::Input, std::make_unique<ScriptPlayer>(rt, *script));
    // An explicit --seconds wins, even over a script: 1.5 gives 1500 ms. Otherwise a headless run
    // ends with its script or after the default time, and a windowed run has no limit and goes on
    // until asked to quit.
    if (o.seconds) end.limitMs = *o.seconds * 1000;
    else if (o.headless && script) end.quitAtScriptEnd = true;
    else if (o.headless) end.limitMs = kHeadlessDefaultMs;

    // Runs before startup, so the program's own services are already in place when startup looks
    // for them.
    if (hooks.addServices) hooks.addServices(rt, o);
    if (startup) startup(rt);
    if (o.headless) runHeadless(rt, end);
    else runRealTime(rt, end);

    int code = 0;
    if (end.player && end.player->failed()) {
        logLine(end.player->error());
        code = 2;
    }
    // Taken once the loop has ended, so it shows the state the run finished in. The max keeps a
    // script failure's 2 from being lowered to 1.
    if (!o.screenshot.empty() && !(shown && shown->screenshot(o.screenshot))) {
        if (!shown) logLine(program + ": no renderer, so no picture " + o.screenshot);
        code = std::max(code, 1);
    }
    return code;
}

// --- EventPump ------------------------------------------------------------------------------------

namespace {

std::string keyNameOf(SDL_Keycode key) {
    // Three keys share one name, the one the alert listens for, so a desktop keyboard can stand in
    // for a phone's back key.
    if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) return "back";
    std::string name = SDL_GetKeyName(key);
    // Through unsigned char, because tolower is undefined for the negative values a plain char can
    // hold in a non-ASCII name.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

}  // namespace

EventPump::EventPump(Runtime& runtime, SDL_Window* window) : rt_(runtime), window_(window) {
    // SDL counts subsystem starts, so the destructor gives back exactly one, and only if this one
    // succeeded. After a failure step() does nothing and the run goes on without window input.
    eventsReady_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!eventsReady_) logLine(std::string("input: no window events: ") + SDL_GetError());
}

EventPump::~EventPump() {
    if (eventsReady_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void EventPump::step(double) {
    if (!eventsReady_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

// Undoes the drawing transforms in reverse order, window to screen pixels to content units. With
// box.x 100, box.scale 0.5 and a content scale of 2, window x 300 becomes (300 - 100) / 0.5 = 400
// pixels, then 200 units. When the box has no width the first step is skipped, which also avoids
// dividing by its scale.
Vec2 EventPump::toContent(int windowX, int windowY) const {
    double px = windowX, py = windowY;
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    // The window shows the screen letter-boxed (as the renderer draws it): back through that.
    if (const Letterbox box = fitInside(w, h, rt_.system().pixelWidth, rt_.system().pixelHeight); box.width > 0) {
        px = (px - box.x) / box.scale;
        py = (py - box.y) / box.scale;
    }
    const double scale = rt_.content().scale > 0 ? rt_.content().scale : 1;
    return {px / scale, py / scale};
}

void EventPump::finger(TouchPhase phase, int windowX, int windowY) {
    // Kept because losing the focus brings no position, and the cancelled touch needs one.
    lastFinger_ = toContent(windowX, windowY);
    rt_.input().touch(phase, lastFinger_.x, lastFinger_.y);
}

void EventPump::suspend(bool on) {
    // Minimising and going to the background both lead here, so a repeat of the present state is
    // dropped and listeners hear Suspend and Resume strictly in turn.
    if (on == suspended_) return;
    suspended_ = on;
    rt_.system().dispatchSystemEvent(on ? SystemEventType::Suspend : SystemEventType::Resume);
}

void EventPump::handle(const SDL_Event& e) {
    Input& input = rt_.input();
    switch (e.type) {
        // Only sets a flag; the loop sees it after the current step, so the frame is finished
        // first.
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) suspend(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED) suspend(false);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && fingerDown_) {
                // The button may come up where we cannot see it.
                fingerDown_ = false;
                // With the flag already cleared, later moves and the late button release are
                // ignored, so a cancelled touch gets no Ended as well.
                input.touch(TouchPhase::Cancelled, lastFinger_.x, lastFinger_.y);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            fingerDown_ = true;
            finger(TouchPhase::Began, e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            // Motion with no button held is mere hovering, which a finger cannot do, so it is not
            // passed on.
            if (fingerDown_) finger(TouchPhase::Moved, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !fingerDown_) break;
            fingerDown_ = false;
            finger(TouchPhase::Ended, e.button.x, e.button.y);
            break;
        case SDL_KEYDOWN:
            // The system's auto-repeat is dropped: a held key gives one Down and, on release, one
            // Up.
            if (!e.key.repeat) input.key(keyNameOf(e.key.keysym.sym), KeyPhase::Down);
            break;
        case SDL_KEYUP: input.key(keyNameOf(e.key.keysym.sym), KeyPhase::Up); break;
        case SDL_APP_WILLENTERBACKGROUND: suspend(true); break;
        case SDL_APP_DIDENTERFOREGROUND: suspend(false); break;
        case SDL_APP_TERMINATING: rt_.system().dispatchSystemEvent(SystemEventType::Exit); break;
        default: break;
    }
}

}  // namespace engine
