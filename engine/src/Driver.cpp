#include "engine/Driver.hpp"

#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/Log.hpp"
#include "engine/Render.hpp"

namespace engine {
namespace {

constexpr double kEpsilonMs = 1e-6;
constexpr double kDefaultDragMs = 250;

// --- timelines ------------------------------------------------------------------------------

using Actions = std::vector<ScriptAction>;
using Run = std::function<bool(Driver&, std::string&)>;

void addAction(Actions& out, double atMs, int line, Run run) { out.push_back({atMs, line, std::move(run)}); }

// An action that cannot fail.
Run instant(std::function<void(Driver&)> fn) {
    return [fn = std::move(fn)](Driver& d, std::string&) {
        fn(d);
        return true;
    };
}

// A tap at a point found when the tap starts: began now, ended a frame later.
void addTap(Actions& out, double at, int line, std::function<std::optional<Vec2>(Driver&, std::string&)> where) {
    auto point = std::make_shared<Vec2>();
    addAction(out, at, line, [point, where = std::move(where)](Driver& d, std::string& reason) {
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

void addDrag(Actions& out, double at, int line, Vec2 from, Vec2 to, int steps, double ms) {
    steps = std::max(1, steps);
    addAction(out, at, line, instant([from](Driver& d) { d.press(from.x, from.y); }));
    for (int i = 1; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        const Vec2 p{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
        addAction(out, at + ms * f, line, instant([p](Driver& d) { d.move(p.x, p.y); }));
    }
    addAction(out, at + ms, line, instant([to](Driver& d) { d.release(to.x, to.y); }));
}

void addBack(Actions& out, double at, int line) {
    addAction(out, at, line, instant([](Driver& d) { d.keyDown(); }));
    addAction(out, at + Clock::kFrameMs, line, instant([](Driver& d) { d.keyUp(); }));
}

// One move a frame, so that a scripted drag looks like a finger.
int dragSteps(double ms) { return std::max(1, static_cast<int>(std::lround(ms / Clock::kFrameMs))); }

double endOf(const Actions& a, double fallback) { return a.empty() ? fallback : std::max(fallback, a.back().atMs); }

// Runs actions between frames, stepping the runtime up to each one's time.
bool playNow(Driver& d, const Actions& actions, const std::string& file, std::string* error) {
    Runtime& rt = d.runtime();
    const double start = rt.now();
    for (const auto& a : actions) {
        while (rt.now() + kEpsilonMs < start + a.atMs) rt.step();
        std::string reason;
        if (!a.run(d, reason)) {
            if (error) *error = file + ":" + std::to_string(a.line) + ": " + reason;
            return false;
        }
    }
    return true;
}

// --- parsing ------------------------------------------------------------------------------------

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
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
    const auto start = line.find_first_not_of(" \t");
    const auto gap = line.find_first_of(" \t", start);
    if (gap == std::string::npos) return "";
    const auto from = line.find_first_not_of(" \t", gap);
    const auto to = line.find_last_not_of(" \t\r");
    return from == std::string::npos ? "" : line.substr(from, to - from + 1);
}

// Reads numbers w[1..] into out; the reason on failure.
bool numbers(const std::vector<std::string>& w, std::size_t count, std::vector<double>& out, std::string& reason) {
    for (std::size_t i = 1; i <= count; ++i) {
        auto v = number(w[i]);
        if (!v) {
            reason = "'" + w[i] + "' is not a number";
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
};

const Grammar* grammarOf(const std::string& name) {
    for (const auto& g : kGrammar)
        if (name == g.name) return &g;
    return nullptr;
}

bool parseCommand(const std::string& line, ScriptCommand& cmd, std::string& reason) {
    const auto w = words(line);
    const Grammar* g = grammarOf(w[0]);
    if (!g) {
        reason = "unknown command '" + w[0] + "'";
        return false;
    }
    const std::size_t args = w.size() - 1;
    if (args < g->minArgs || args > g->maxArgs) {
        reason = std::string("expected '") + g->usage + "'";
        return false;
    }
    std::vector<double> v;
    const std::string op = w[0];
    if (op == "tap") {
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
    } else if (op == "system") {
        cmd.op = ScriptOp::System;
        if (w[1] == "suspend") cmd.system = SystemEventType::Suspend;
        else if (w[1] == "resume") cmd.system = SystemEventType::Resume;
        else {
            reason = "unknown system event '" + w[1] + "' (suspend or resume)";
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
    const auto start = line.find_first_not_of(" \t\r");
    return start == std::string::npos || line[start] == '#';
}

}  // namespace

std::optional<Script> parseScript(const std::string& text, const std::string& file, std::string& error) {
    Script script{file, {}};
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (isBlankOrComment(line)) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        std::string reason;
        if (!parseCommand(line, cmd, reason)) {
            error = file + ":" + std::to_string(lineNo) + ": " + reason;
            return std::nullopt;
        }
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

std::optional<Script> loadScript(const std::string& path, std::string& error) {
    auto text = readFile(path);
    if (!text) {
        error = path + ": cannot read the script";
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
                    if (!p) reason = "no object named '" + name + "'";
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
        logLine("driver: no object named '" + name + "' to tap");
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
    while (next_ < actions_.size() && actions_[next_].atMs <= now - *startMs_ + kEpsilonMs) {
        const ScriptAction& a = actions_[next_++];
        std::string reason;
        if (!a.run(driver_, reason)) {
            error_ = file_ + ":" + std::to_string(a.line) + ": " + reason;
            return;
        }
    }
}

}  // namespace engine
