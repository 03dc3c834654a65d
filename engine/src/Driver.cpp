#include "engine/Driver.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/Log.hpp"
#include "engine/Render.hpp"
#include "engine/Storage.hpp"

namespace engine {
namespace {

constexpr double kEpsilonMs = 1e-6;
constexpr double kDefaultDragMs = 250;

// --- timelines ------------------------------------------------------------------------------

using Actions = std::vector<ScriptAction>;
using Run = std::function<bool(Driver&, int, std::string&)>;

void addAction(Actions& out, double atMs, int line, Run run) { out.push_back({atMs, line, std::move(run)}); }

// An action that cannot fail. A template rather than a std::function inside a std::function:
// small captures then stay inside the action, and a long script holds one allocation less per
// step.
template <class Fn>
Run instant(Fn fn) {
    return [fn](Driver& d, int, std::string&) {
        fn(d);
        return true;
    };
}

// A tap at a point found when the tap starts: began now, ended a frame later.
void addTap(Actions& out, double at, int line, std::function<std::optional<Vec2>(Driver&, std::string&)> where) {
    auto point = std::make_shared<Vec2>();
    addAction(out, at, line, [point, where = std::move(where)](Driver& d, int, std::string& reason) {
        auto p = where(d, reason);
        if (!p) return false;
        *point = *p;
        d.press(p->x, p->y);
        return true;
    });
    addAction(out, at + Clock::kFrameMs, line, instant([point](Driver& d) { d.release(point->x, point->y); }));
}

void addTapAt(Actions& out, double at, int line, double x, double y) {
    addTap(out, at, line, [x, y](Driver&, std::string&) { return std::optional<Vec2>(Vec2{x, y}); });
}

// The moves are one action that repeats, so that a long drag costs no more memory than a short one.
void addDrag(Actions& out, double at, int line, Vec2 from, Vec2 to, int steps, double ms) {
    steps = std::max(1, steps);
    addAction(out, at, line, instant([from](Driver& d) { d.press(from.x, from.y); }));
    ScriptAction moves{at + ms / steps, line, [from, to, steps](Driver& d, int i, std::string&) {
                           const double f = static_cast<double>(i + 1) / steps;
                           d.move(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
                           return true;
                       }};
    moves.count = steps;
    moves.everyMs = ms / steps;
    out.push_back(std::move(moves));
    addAction(out, at + ms, line, instant([to](Driver& d) { d.release(to.x, to.y); }));
}

std::string quoted(const std::string& word);

// Enters a registered scene at once, as an app's own code would with no effect.
void addScene(Actions& out, double at, int line, const std::string& name) {
    addAction(out, at, line, [name](Driver& d, int, std::string& reason) {
        SceneManager& scenes = d.runtime().scenes();
        if (!scenes.isRegistered(name)) reason = "no scene named " + quoted(name);
        else if (!scenes.gotoScene(name)) reason = "the scene manager refused " + quoted(name);
        return reason.empty();
    });
}

void addBack(Actions& out, double at, int line) {
    addAction(out, at, line, instant([](Driver& d) { d.keyDown(); }));
    addAction(out, at + Clock::kFrameMs, line, instant([](Driver& d) { d.keyUp(); }));
}

// One phase of a touch, now.
void addTouchPhase(Actions& out, double at, int line, ScriptOp op, Vec2 p) {
    addAction(out, at, line, instant([op, p](Driver& d) {
        switch (op) {
            case ScriptOp::Press: d.press(p.x, p.y); break;
            case ScriptOp::Move: d.move(p.x, p.y); break;
            case ScriptOp::Release: d.release(p.x, p.y); break;
            default: d.cancel(p.x, p.y); break;
        }
    }));
}

// One move a frame, so that a scripted drag looks like a finger.
int dragSteps(double ms) { return std::max(1, static_cast<int>(std::lround(ms / Clock::kFrameMs))); }

double endOf(const Actions& a, double fallback) { return a.empty() ? fallback : std::max(fallback, a.back().lastMs()); }

// Runs actions between frames, stepping the runtime up to each one's time.
bool playNow(Driver& d, const Actions& actions, const std::string& file, std::string* error) {
    Runtime& rt = d.runtime();
    const double start = rt.now();
    for (const auto& a : actions) {
        for (int i = 0; i < a.count; ++i) {
            while (rt.now() + kEpsilonMs < start + a.timeOf(i)) rt.step();
            std::string reason;
            if (!a.run(d, i, reason)) {
                if (error) *error = file + ":" + std::to_string(a.line) + ": " + reason;
                return false;
            }
        }
    }
    return true;
}

// --- parsing ------------------------------------------------------------------------------------

// One rule for what separates words and what makes a line blank: spaces, tabs, carriage
// returns, form feeds and vertical tabs.
bool isGap(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::size_t skipGap(const std::string& line, std::size_t from) {
    while (from < line.size() && isGap(line[from])) ++from;
    return from;
}

std::size_t skipWord(const std::string& line, std::size_t from) {
    while (from < line.size() && !isGap(line[from])) ++from;
    return from;
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    for (std::size_t at = skipGap(line, 0); at < line.size(); at = skipGap(line, at)) {
        const std::size_t end = skipWord(line, at);
        out.push_back(line.substr(at, end - at));
        at = end;
    }
    return out;
}

// A word as a message shows it: what is not printable ASCII as \xNN, and a long word cut.
std::string shown(const std::string& word) {
    constexpr std::size_t kLongest = 40;
    std::string out;
    for (std::size_t i = 0; i < word.size() && i < kLongest; ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
            continue;
        }
        static const char kHex[] = "0123456789abcdef";
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xf];
    }
    if (word.size() > kLongest) out += "...";
    return out;
}

std::string quoted(const std::string& word) {
    std::string out = "'";
    out += shown(word);
    out += '\'';
    return out;
}

std::optional<double> number(const std::string& w) {
    double v = 0;
    const char* end = w.data() + w.size();
    auto [p, ec] = std::from_chars(w.data(), end, v);
    if (ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string restAfterFirstWord(const std::string& line) {
    const std::size_t from = skipGap(line, skipWord(line, skipGap(line, 0)));
    std::size_t to = line.size();
    while (to > from && isGap(line[to - 1])) --to;
    return line.substr(from, to - from);
}

// Reads numbers w[1..] into out; the reason on failure.
bool numbers(const std::vector<std::string>& w, std::size_t count, std::vector<double>& out, std::string& reason) {
    for (std::size_t i = 1; i <= count; ++i) {
        auto v = number(w[i]);
        if (!v) {
            reason = quoted(w[i]) + " is not a number";
            return false;
        }
        out.push_back(*v);
    }
    return true;
}

struct Grammar {
    const char* name;
    std::size_t minArgs, maxArgs;
    const char* usage;
};

constexpr Grammar kGrammar[] = {
    {"tap", 2, 2, "tap X Y"},
    {"tap-object", 1, 1000, "tap-object NAME"},
    {"drag", 4, 5, "drag X1 Y1 X2 Y2 [MS]"},
    {"back", 0, 0, "back"},
    {"wait", 1, 1, "wait MS"},
    {"screenshot", 1, 1000, "screenshot FILE"},
    {"system", 1, 1, "system suspend|resume"},
    {"scene", 1, 1, "scene NAME"},
    {"press", 2, 2, "press X Y"},
    {"move", 2, 2, "move X Y"},
    {"release", 2, 2, "release X Y"},
    {"cancel", 2, 2, "cancel X Y"},
};

// The one-phase touch commands, which let a script hold a finger down across other lines.
const std::pair<const char*, ScriptOp> kTouchPhases[] = {
    {"press", ScriptOp::Press}, {"move", ScriptOp::Move}, {"release", ScriptOp::Release}, {"cancel", ScriptOp::Cancel}};

std::optional<ScriptOp> touchPhaseOp(const std::string& name) {
    for (const auto& [word, op] : kTouchPhases)
        if (name == word) return op;
    return std::nullopt;
}

const Grammar* grammarOf(const std::string& name) {
    for (const auto& g : kGrammar)
        if (name == g.name) return &g;
    return nullptr;
}

bool parseCommand(const std::string& line, ScriptCommand& cmd, std::string& reason) {
    const auto w = words(line);
    const Grammar* g = grammarOf(w[0]);
    if (!g) {
        reason = "unknown command " + quoted(w[0]);
        return false;
    }
    const std::size_t args = w.size() - 1;
    if (args < g->minArgs || args > g->maxArgs) {
        reason = std::string("expected '") + g->usage + "'";
        return false;
    }
    std::vector<double> v;
    const std::string op = w[0];
    if (const auto phase = touchPhaseOp(op)) {
        if (!numbers(w, 2, v, reason)) return false;
        cmd.op = *phase, cmd.x1 = v[0], cmd.y1 = v[1];
    } else if (op == "tap") {
        if (!numbers(w, 2, v, reason)) return false;
        cmd.op = ScriptOp::Tap, cmd.x1 = v[0], cmd.y1 = v[1];
    } else if (op == "tap-object") {
        cmd.op = ScriptOp::TapObject, cmd.text = restAfterFirstWord(line);
    } else if (op == "drag") {
        if (!numbers(w, args, v, reason)) return false;
        cmd.op = ScriptOp::Drag, cmd.x1 = v[0], cmd.y1 = v[1], cmd.x2 = v[2], cmd.y2 = v[3];
        cmd.ms = args == 5 ? v[4] : kDefaultDragMs;
    } else if (op == "back") {
        cmd.op = ScriptOp::Back;
    } else if (op == "wait") {
        if (!numbers(w, 1, v, reason)) return false;
        cmd.op = ScriptOp::Wait, cmd.ms = v[0];
    } else if (op == "screenshot") {
        cmd.op = ScriptOp::Screenshot, cmd.text = restAfterFirstWord(line);
    } else if (op == "scene") {
        cmd.op = ScriptOp::Scene, cmd.text = w[1];
    } else if (op == "system") {
        cmd.op = ScriptOp::System;
        if (w[1] == "suspend") cmd.system = SystemEventType::Suspend;
        else if (w[1] == "resume") cmd.system = SystemEventType::Resume;
        else {
            reason = "unknown system event " + quoted(w[1]) + " (suspend or resume)";
            return false;
        }
    }
    if ((op == "drag" || op == "wait") && cmd.ms < 0) {
        reason = "a time must not be negative";
        return false;
    }
    return true;
}

bool isBlankOrComment(const std::string& line) {
    const std::size_t start = skipGap(line, 0);
    return start == line.size() || line[start] == '#';
}

// How long a command holds the script's clock.
double durationOf(const ScriptCommand& c) {
    switch (c.op) {
        case ScriptOp::Tap:
        case ScriptOp::TapObject:
        case ScriptOp::Back: return Clock::kFrameMs;
        case ScriptOp::Drag:
        case ScriptOp::Wait: return c.ms;
        case ScriptOp::Screenshot:
        case ScriptOp::System:
        case ScriptOp::Scene:
        case ScriptOp::Press:
        case ScriptOp::Move:
        case ScriptOp::Release:
        case ScriptOp::Cancel: return 0;
    }
    return 0;
}

std::string withoutByteOrderMark(const std::string& text) {
    static const std::string kMark = "\xEF\xBB\xBF";
    return text.compare(0, kMark.size(), kMark) == 0 ? text.substr(kMark.size()) : text;
}

std::string lineReason(const std::string& file, int line, const std::string& reason) {
    return file + ":" + std::to_string(line) + ": " + reason;
}

}  // namespace

std::optional<Script> parseScript(const std::string& text, const std::string& file, std::string& error) {
    Script script{file, {}};
    std::istringstream in(withoutByteOrderMark(text));
    int lineNo = 0;
    double totalMs = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (isBlankOrComment(line)) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        std::string reason;
        if (!parseCommand(line, cmd, reason)) {
            error = lineReason(file, lineNo, reason);
            return std::nullopt;
        }
        // Every frame of a drag is an action played in turn: a script's time is bounded so that
        // a slip of the pen (3e10 ms) is refused, not played for a year.
        totalMs += durationOf(cmd);
        if (totalMs > kLongestScriptMs) {
            error = lineReason(file, lineNo, "the script runs past a day of app time (" +
                                                 std::to_string(static_cast<long long>(kLongestScriptMs)) + " ms)");
            return std::nullopt;
        }
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

std::optional<Script> loadScript(const std::string& path, std::string& error) {
    bool more = false;
    std::string whyNot;
    auto text = readFilePrefix(path, kLargestScriptBytes, more, whyNot);
    if (!text) {
        error = path + ": cannot read the script (" + whyNot + ")";
        return std::nullopt;
    }
    if (more) {
        const auto line = 1 + std::count(text->begin(), text->end(), '\n');
        error = lineReason(path, static_cast<int>(line), "the script is larger than " +
                                                             std::to_string(kLargestScriptBytes / (1024 * 1024)) + " MB");
        return std::nullopt;
    }
    return parseScript(*text, path, error);
}

std::vector<ScriptAction> scheduleScript(const Script& script) {
    Actions out;
    double at = 0;
    for (const auto& c : script.commands) {
        switch (c.op) {
            case ScriptOp::Tap: addTapAt(out, at, c.line, c.x1, c.y1); break;
            case ScriptOp::TapObject:
                addTap(out, at, c.line, [name = c.text](Driver& d, std::string& reason) {
                    auto p = d.centreOf(name);
                    if (!p) reason = "no object named " + quoted(name);
                    return p;
                });
                break;
            case ScriptOp::Drag: addDrag(out, at, c.line, {c.x1, c.y1}, {c.x2, c.y2}, dragSteps(c.ms), c.ms); break;
            case ScriptOp::Back: addBack(out, at, c.line); break;
            case ScriptOp::Wait: addAction(out, at + c.ms, c.line, instant([](Driver&) {})); break;
            case ScriptOp::Screenshot:
                // A picture that cannot be written is logged; the script goes on.
                addAction(out, at, c.line, instant([path = c.text](Driver& d) { d.screenshot(path); }));
                break;
            case ScriptOp::System:
                addAction(out, at, c.line, instant([type = c.system](Driver& d) { d.systemEvent(type); }));
                break;
            case ScriptOp::Scene: addScene(out, at, c.line, c.text); break;
            case ScriptOp::Press:
            case ScriptOp::Move:
            case ScriptOp::Release:
            case ScriptOp::Cancel: addTouchPhase(out, at, c.line, c.op, {c.x1, c.y1}); break;
        }
        at = endOf(out, at);
    }
    return out;
}

// --- Driver -------------------------------------------------------------------------------------

bool Driver::attachRenderer() {
    if (rt_.service<Renderer>()) return true;
    RendererOptions opts;
    opts.pixelWidth = rt_.system().pixelWidth;
    opts.pixelHeight = rt_.system().pixelHeight;
    opts.headless = true;
    auto renderer = Renderer::create(rt_, opts);
    if (!renderer) return false;  // create() said why
    rt_.addService(FramePhase::Render, std::move(renderer));
    return true;
}

void Driver::press(double x, double y, int id) { rt_.input().touch(TouchPhase::Began, x, y, id); }
void Driver::move(double x, double y, int id) { rt_.input().touch(TouchPhase::Moved, x, y, id); }
void Driver::release(double x, double y, int id) { rt_.input().touch(TouchPhase::Ended, x, y, id); }
void Driver::cancel(double x, double y, int id) { rt_.input().touch(TouchPhase::Cancelled, x, y, id); }
bool Driver::keyDown(const std::string& keyName) { return rt_.input().key(keyName, KeyPhase::Down); }
bool Driver::keyUp(const std::string& keyName) { return rt_.input().key(keyName, KeyPhase::Up); }
void Driver::systemEvent(SystemEventType type) { rt_.system().dispatchSystemEvent(type); }

bool Driver::screenshot(const std::string& path) {
    Renderer* r = rt_.service<Renderer>();
    if (!r) {
        logLine("driver: no renderer, so no picture " + path);
        return false;
    }
    return r->renderOnce() && r->screenshot(path);
}

void Driver::tap(double x, double y) {
    Actions a;
    addTapAt(a, 0, 0, x, y);
    playNow(*this, a, "", nullptr);
}

void Driver::drag(Vec2 from, Vec2 to, int steps, double ms) {
    Actions a;
    addDrag(a, 0, 0, from, to, steps, ms);
    playNow(*this, a, "", nullptr);
}

bool Driver::back() {
    keyDown();
    advance(Clock::kFrameMs);
    return keyUp();
}

void Driver::advance(double ms) {
    const double end = rt_.now() + ms;
    while (rt_.now() + kEpsilonMs < end) rt_.step();
}

namespace {

bool canBeTouched(const DisplayObject& obj) {
    if (!obj.isGroup()) return obj.acceptsTouches();
    for (const DisplayObject* o = &obj; o; o = o->parent())
        if (!o->isVisible) return false;
    return !obj.isRemoved();
}

// Depth-first, top-most first: the order in which a finger would meet the objects.
const DisplayObject* findNamed(const Group& g, const std::string& name, bool touchableOnly) {
    const auto& kids = g.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const DisplayObject& c = **it;
        if (c.name == name && (!touchableOnly || canBeTouched(c))) return &c;
        if (c.isGroup())
            if (auto* found = findNamed(static_cast<const Group&>(c), name, touchableOnly)) return found;
    }
    return nullptr;
}

}  // namespace

DisplayObject* Driver::findObject(const std::string& name) const {
    const DisplayObject* found = findNamed(rt_.stage(), name, true);
    if (!found) found = findNamed(rt_.stage(), name, false);
    return const_cast<DisplayObject*>(found);
}

std::optional<Vec2> Driver::centreOf(const std::string& name) const {
    const DisplayObject* obj = findObject(name);
    if (!obj) return std::nullopt;
    const Bounds b = obj->contentBounds();
    return Vec2{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

bool Driver::tapObject(const std::string& name) {
    const auto p = centreOf(name);
    if (!p) {
        logLine("driver: no object named " + quoted(name) + " to tap");
        return false;
    }
    tap(p->x, p->y);
    return true;
}

bool Driver::run(const Script& script, std::string& error) {
    return playNow(*this, scheduleScript(script), script.file, &error);
}

// --- ScriptPlayer -------------------------------------------------------------------------------

ScriptPlayer::ScriptPlayer(Runtime& runtime, const Script& script)
    : driver_(runtime), file_(script.file), actions_(scheduleScript(script)) {}

void ScriptPlayer::step(double) {
    if (finished()) return;
    const double now = driver_.runtime().now();
    if (!startMs_) startMs_ = now;
    while (next_ < actions_.size() && actions_[next_].timeOf(repeat_) <= now - *startMs_ + kEpsilonMs) {
        const ScriptAction& a = actions_[next_];
        const int i = repeat_;
        if (++repeat_ >= a.count) {
            ++next_;
            repeat_ = 0;
        }
        std::string reason;
        if (!a.run(driver_, i, reason)) {
            error_ = file_ + ":" + std::to_string(a.line) + ": " + reason;
            return;
        }
    }
}

}  // namespace engine
