/*
 * Gives the rest of the app small helpers that work through the engine runtime, nearly all of them
 * static; an instance holds only the platform flags. The canned tweens share one path: check the
 * object, take its remembered home position where they move it, build a list of timed steps and
 * hand that to runSteps, which schedules them all at once. What must outlast a call, such as home
 * position, original size and the pressed flag, is kept in the display object's own data. Dumping
 * converts loose values into DumpValue tables first and then walks those with a Dumper made for
 * that one call.
 */
#include "Classes/utils.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

#include "Classes/TextPattern.hpp"
#include "Classes/Util/Collision.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace Classes {
namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// hexByte relies on this check: with 6 or 8 proven hexadecimal digits, its substr stays in range
// and std::stoi cannot throw.
bool isHexText(std::string_view hex) {
    return (hex.size() == 6 || hex.size() == 8) &&
           std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Reads the two digits at the given offset and scales them to 0..1: "80" is 128, which gives about
// 0.502.
double hexByte(std::string_view hex, std::size_t at) {
    return std::stoi(std::string(hex.substr(at, 2)), nullptr, 16) / 255.0;
}

// ---- print_r ---------------------------------------------------------------------------------

std::string scalarText(const DumpValue& v) {
    if (std::holds_alternative<bool>(v)) return std::get<bool>(v) ? "true" : "false";
    if (std::holds_alternative<double>(v)) return utils::numberText(std::get<double>(v));
    if (std::holds_alternative<std::string>(v)) return std::get<std::string>(v);
    if (std::holds_alternative<std::shared_ptr<DumpTable>>(v)) {
        // A table is shown here by its identity alone; its entries are the Dumper's work. An empty
        // table pointer reads as "nil", like the empty value below.
        const auto& t = std::get<std::shared_ptr<DumpTable>>(v);
        return t ? t->identity() : "nil";
    }
    return "nil";
}

// Walks a table depth first and remembers the identity of each one it has entered. dump and entry
// call each other: entry prints one key and, for a nested table, goes back into dump for the
// contents.
class Dumper {
public:
    void dump(const DumpValue& v, const std::string& indent) {
        const auto* table = std::get_if<std::shared_ptr<DumpTable>>(&v);
        const std::string id = scalarText(v);
        if (seen_.count(id)) { engine::logLine(indent + "*" + id); return; }
        // Recorded before the entries are walked, so a table that holds itself prints as "*table:
        // ..." on the second meeting instead of recursing without end.
        seen_.insert(id);
        if (!table || !*table) { engine::logLine(indent + id); return; }
        for (const auto& [key, value] : (*table)->entries) entry(key, value, indent);
    }

private:
    void entry(const std::string& key, const DumpValue& value, const std::string& indent) {
        const std::string head = indent + "[" + key + "] => ";
        const auto* nested = std::get_if<std::shared_ptr<DumpTable>>(&value);
        if (nested && *nested) {
            engine::logLine(head + (*nested)->identity() + " {");
            // The head is the key's length plus 6 characters wide, so the closing brace lines up
            // under the nested table's identity and its entries sit two further in. For the key
            // "ab" that is 8 spaces for the brace and 10 for the entries.
            dump(value, indent + std::string(key.size() + 8, ' '));
            engine::logLine(indent + std::string(key.size() + 6, ' ') + "}");
        } else if (std::holds_alternative<std::string>(value)) {
            engine::logLine(head + "\"" + std::get<std::string>(value) + "\"");
        } else {
            engine::logLine(head + scalarText(value));
        }
    }
    std::set<std::string> seen_;
};

// ---- canned tweens -----------------------------------------------------------------------------

struct Step {
    double start, duration;
    std::vector<std::pair<std::string, double>> props;
};

// Guards the canned tweens. For a null or removed object it logs the caller's name, and the caller
// then returns without running its done callback.
bool usable(const utils::Object& obj, const char* who) {
    if (obj && !obj->isRemoved()) return true;
    engine::logLine(std::string("utils.") + who + ": no display object to animate");
    return false;
}

// The first position any returning tween saw; every later run returns there.
engine::Vec2 origin(engine::DisplayObject& obj) {
    // Stored only once, so a tween started while another is still moving the object does not take
    // a halfway point for home. With home at x 100, a second call made at x 108 still returns to
    // 100.
    engine::Value& d = obj.data();
    if (!d.contains("originY")) {
        d["originX"] = obj.x;
        d["originY"] = obj.y;
    }
    return {d.value("originX", obj.x), d.value("originY", obj.y)};
}

// Starts every step now, each with its own delay, rather than chaining them. The starts must
// therefore be worked out in advance, and the last step in the list must also be the last to end,
// since it alone carries done. With an empty list done would not run.
void runSteps(const utils::Object& obj, const std::vector<Step>& steps, utils::Done done) {
    auto& tweens = engine::rt().tweens();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        engine::TweenOptions o;
        o.delay = steps[i].start;
        o.time = steps[i].duration;
        o.easing = engine::easing::outBack;
        o.props = steps[i].props;
        if (i + 1 == steps.size()) o.onComplete = std::move(done);
        tweens.to(obj, std::move(o));
    }
}

// Each start is the previous start plus its duration, so the steps meet without overlapping and
// end at 580 ms. With a = 8 the rotation goes 8, -4, 8, 0; it ends at 0 whatever the rotation was
// before.
std::vector<Step> shakeSteps(double a) {
    return {{0, 220, {{"rotation", a}}},
            {220, 120, {{"rotation", -a / 2}}},
            {340, 120, {{"rotation", a}}},
            {460, 120, {{"rotation", 0}}}};
}

// The swing shrinks from 40 to 20 before the return home at 1300 ms. Only x is animated, so y is
// free for the caller.
std::vector<Step> leftRightSteps(const engine::Vec2& o) {
    return {{0, 300, {{"x", o.x + 40}}},
            {300, 300, {{"x", o.x - 40}}},
            {600, 250, {{"x", o.x + 20}}},
            {850, 250, {{"x", o.x - 20}}},
            {1100, 200, {{"x", o.x}}}};
}

// Sideways: out toward (dx, -8), across to (-dx, +8), home.
std::vector<Step> sidewaysSteps(const engine::Vec2& o, double dx) {
    // The sign of dx picks the side visited first: 8 starts to the right, -8 to the left. The
    // vertical part is the same for both, and the run takes 850 ms.
    return {{0, 250, {{"x", o.x + dx}, {"y", o.y - 8}}},
            {250, 350, {{"x", o.x - dx}, {"y", o.y + 8}}},
            {600, 250, {{"x", o.x}, {"y", o.y}}}};
}

// Five equal steps back to back: the tilt alternates while the drop deepens by 3 each time, and
// the final pair of zeros restores both. At 250 ms a step the third runs from 500 to 750 with
// rotation -8 and y 9 below home; the whole takes 1250 ms.
std::vector<Step> shakeItSteps(const engine::Vec2& o, double stepMs) {
    const double rotations[] = {-8, 8, -8, 8, 0};
    const double drops[] = {3, 6, 9, 12, 0};
    std::vector<Step> steps;
    for (int i = 0; i < 5; ++i)
        steps.push_back({i * stepMs, stepMs, {{"rotation", rotations[i]}, {"y", o.y + drops[i]}}});
    return steps;
}

}  // namespace

// The text is built from the object's address, so it tells apart tables that are alive at the same
// time, which is what the Dumper's check for repeats depends on.
std::string DumpTable::identity() const {
    char text[48];
    std::snprintf(text, sizeof text, "table: %p", static_cast<const void*>(this));
    return text;
}

utils::utils() : utils(engine::rt().system()) {}

utils::utils(const engine::System& system) {
    const std::string environment = lowered(system.environment);
    const std::string platform = lowered(system.platformName);
    isSimulator = environment == "simulator";
    isIOS = platform == "iphone os";
    isAndroid = platform == "android";
    isWin = platform == "win";
    isMac = platform == "mac os x";
}

// "ff8000" gives 1, about 0.502, 0 and alpha 1. The check comes first so that bad text ends in the
// fallback colour, not in an exception from the digit conversion.
std::array<double, 4> utils::hex2rgb(std::string_view hex) {
    if (!isHexText(hex)) {
        engine::logLine("hex2rgb: \"" + std::string(hex) + "\" is not a colour text of 6 or 8 hexadecimal digits");
        return {1, 1, 1, 1};
    }
    return {hexByte(hex, 0), hexByte(hex, 2), hexByte(hex, 4), hex.size() == 8 ? hexByte(hex, 6) : 1.0};
}

engine::Color utils::toColor(const std::array<double, 4>& c) {
    return {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]), static_cast<float>(c[3])};
}

std::string utils::numberText(double n) {
    char text[32];
    // Whole values below 1e15 print in full, which fits the buffer. Larger ones, fractions,
    // infinities and NaN use the general format: 1e15 becomes "1e+15", and 0.1 + 0.2 becomes "0.3"
    // because 14 digits hide the rounding error.
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15)
        std::snprintf(text, sizeof text, "%.0f", n);
    else
        std::snprintf(text, sizeof text, "%.14g", n);
    return text;
}

engine::Value utils::tableClone(const engine::Value& list) {
    engine::Value out = engine::Value::array();
    if (!list.is_array()) return out;
    for (const auto& item : list) {
        // Stops at the null instead of skipping it: [1, 2, null, 4] gives [1, 2].
        if (item.is_null()) break;
        out.push_back(item);
    }
    return out;
}

std::vector<engine::Value> utils::kvToIndexed(const engine::Value& table) {
    std::vector<engine::Value> out;
    // A value that is neither object nor array yields an empty list; for an object the keys are
    // dropped.
    if (table.is_object() || table.is_array())
        for (const auto& item : table) out.push_back(item);
    return out;
}

bool utils::hasCollided(const engine::DisplayObject* a, const engine::DisplayObject* b) {
    return Util::Collision::hasCollided(a, b);
}

engine::Vec2 utils::getImageSize(const std::string& path) {
    auto image = engine::newImage(&engine::rt().stage(), path);
    const engine::Vec2 size{image->width(), image->height()};
    image->removeSelf();
    return size;
}

void utils::cancelAllTimers() { engine::rt().timers().cancelAll(); }

int utils::plusOrMinus() { return engine::rt().random().unit() < 0.5 ? -1 : 1; }

int utils::coinToss() { return drawWhole(1, 10) < 5 ? 1 : -1; }

long long utils::drawWhole(long long lo, long long hi) {
    return engine::rt().random().range(static_cast<double>(lo), static_cast<double>(hi));
}

bool utils::fileExists(const std::string& fileName, const std::string& folder) {
    if (fileName.empty()) {
        engine::logLine("fileName is missing");
        return false;
    }
    const std::string base = folder.empty() ? engine::rt().system().folders.resource : folder;
    // The name is resolved against the base folder by confine, and when that yields no path the
    // file counts as absent.
    const std::optional<std::string> path = engine::System::confine(base, fileName);
    if (!path) return false;
    std::ifstream file(*path);
    return file.good();
}

std::string utils::getAudioFilename(const std::string& base) const {
    return base + (isIOS || isMac ? ".m4a" : ".ogg");
}

void utils::log(const std::string& tag, const std::string& message, const std::optional<engine::Value>& data) {
    engine::logLine(tag + " - " + message + (data ? " - " + data->dump() : std::string(" ")));
}

void utils::print_r(const DumpValue& value) {
    Dumper dumper;
    // Braces for the outermost table are printed here, since the Dumper only writes them around
    // nested ones. A null table pointer takes the other branch and prints as "nil".
    const auto* table = std::get_if<std::shared_ptr<DumpTable>>(&value);
    if (table && *table) {
        engine::logLine((*table)->identity() + " {");
        dumper.dump(value, "  ");
        engine::logLine("}");
    } else {
        dumper.dump(value, "  ");
    }
    engine::logLine("");
}

void utils::print_r(const engine::Value& value) { print_r(dumpValueOf(value)); }

// Converts recursively, making a fresh table for each array or object. Array entries get their
// position from 1 as key, so ["a", "b"] has keys "1" and "2"; null becomes the empty value.
DumpValue utils::dumpValueOf(const engine::Value& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return v.get<std::string>();
    if (v.is_array() || v.is_object()) {
        auto table = std::make_shared<DumpTable>();
        int position = 1;
        for (auto it = v.begin(); it != v.end(); ++it, ++position)
            table->entries.emplace_back(v.is_array() ? std::to_string(position) : it.key(), dumpValueOf(*it));
        return table;
    }
    return std::monostate{};
}

std::optional<int> utils::strpos(const std::string& text, const std::string& pattern, long long start) {
    const PatternResult found = findPattern(text, pattern, start);
    // A malformed pattern returns the same empty result as no match; only the logged line tells
    // them apart.
    if (!found.error.empty()) {
        engine::logLine("strpos: malformed pattern \"" + pattern + "\" (" + found.error + ")");
        return std::nullopt;
    }
    if (!found.match) return std::nullopt;
    return found.match->first;
}

std::optional<bool> utils::hasEventListener(const engine::EventTarget& obj, const engine::Value& eventName,
                                            std::optional<ListenerRef> listener) {
    if (!eventName.is_string()) {
        engine::logLine("Second argument must be the name of an event");
        return std::nullopt;
    }
    const std::string name = eventName.get<std::string>();
    if (!listener) return obj.hasEventListener(name);
    // The variant's type picks the lookup: an id is sought among function listeners, a pointer is
    // compared with the object first. A null pointer is not the object and so gives false.
    if (const auto* id = std::get_if<engine::ListenerId>(&*listener)) return obj.hasEventListener(name, *id);
    const engine::EventTarget* target = std::get<const engine::EventTarget*>(*listener);
    // Only the object itself is looked for among object listeners; any other object is looked
    // for among function listeners, where it can never be.
    if (target == &obj) return obj.hasEventListener(name, target);
    return false;
}

// ---- canned tweens -------------------------------------------------------------------------------

void utils::moveShake(const Object& obj, double a, Done done) {
    if (usable(obj, "moveShake")) runSteps(obj, shakeSteps(a), std::move(done));
}

void utils::shakeObject(const Object& obj, double a) {
    if (usable(obj, "shakeObject")) runSteps(obj, shakeSteps(a), {});
}

void utils::moveUpDown(const Object& obj, Done done) {
    if (!usable(obj, "moveUpDown")) return;
    const engine::Vec2 o = origin(*obj);
    // The offsets are from home, not from the step before: with home at y 100 the object visits
    // 92, 116, 76 and 100.
    runSteps(obj,
             {{0, 220, {{"y", o.y - 8}}}, {220, 120, {{"y", o.y + 16}}}, {340, 120, {{"y", o.y - 24}}}, {460, 120, {{"y", o.y}}}},
             std::move(done));
}

void utils::moveTriangle(const Object& obj, Done done) {
    if (!usable(obj, "moveTriangle")) return;
    const engine::Vec2 o = origin(*obj);
    // Lower left, lower right, top, then home. The second step names only x, so y stays at the +8
    // the first step reached.
    runSteps(obj,
             {{0, 220, {{"x", o.x - 8}, {"y", o.y + 8}}},
              {220, 120, {{"x", o.x + 8}}},
              {340, 120, {{"x", o.x}, {"y", o.y - 8}}},
              {460, 120, {{"x", o.x}, {"y", o.y}}}},
             std::move(done));
}

void utils::moveRotate(const Object& obj, double time, Done done) {
    if (!usable(obj, "moveRotate")) return;
    // The turn is relative to the present rotation and is not reset after: from 10 the object ends
    // at 370 or -350, which look the same as the start.
    runSteps(obj, {{0, time, {{"rotation", obj->rotation + 360.0 * plusOrMinus()}}}}, std::move(done));
}

void utils::moveShakeLeftRight(const Object& obj, Done done) {
    if (usable(obj, "moveShakeLeftRight")) runSteps(obj, leftRightSteps(origin(*obj)), std::move(done));
}

void utils::moveBounce(const Object& obj, Done done) {
    if (usable(obj, "moveBounce")) runSteps(obj, leftRightSteps(origin(*obj)), std::move(done));
}

void utils::moveLeftRightSideways(const Object& obj, Done done) {
    if (usable(obj, "moveLeftRightSideways")) runSteps(obj, sidewaysSteps(origin(*obj), 8), std::move(done));
}

void utils::moveRightLeftSideways(const Object& obj, Done done) {
    if (usable(obj, "moveRightLeftSideways")) runSteps(obj, sidewaysSteps(origin(*obj), -8), std::move(done));
}

void utils::moveShakeIt(const Object& obj, Done done) {
    if (usable(obj, "moveShakeIt")) runSteps(obj, shakeItSteps(origin(*obj), 250), std::move(done));
}

void utils::moveShakeItFast(const Object& obj, Done done) {
    if (usable(obj, "moveShakeItFast")) runSteps(obj, shakeItSteps(origin(*obj), 100), std::move(done));
}

void utils::moveZoomIn(const Object& obj, double time, Done done) {
    if (!usable(obj, "moveZoomIn")) return;
    // The x scale is remembered on the first zoom only, so a zoom started during another does not
    // adopt the enlarged scale. It serves both axes, so the object ends with equal x and y scales.
    if (!obj->data().contains("oS")) obj->data()["oS"] = obj->xScale;
    const double os = obj->data().value("oS", 1.0);
    const double angle = static_cast<double>(drawWhole(-20, 20));
    // From scale 1 this grows to 1.4 with a random tilt, then shrinks back and straightens, taking
    // twice the given time.
    runSteps(obj,
             {{0, time, {{"rotation", angle}, {"xScale", os + 0.4}, {"yScale", os + 0.4}}},
              {time, time, {{"rotation", 0}, {"xScale", os}, {"yScale", os}}}},
             std::move(done));
}

void utils::doAnimation(const Object& obj, Done done) {
    if (!usable(obj, "doAnimation")) return;
    // The draw is 1 to 8, so the default branch is the eighth choice. Each branch hands done on,
    // and just one of them runs.
    switch (drawWhole(1, 8)) {
        case 1: moveRotate(obj, 500, std::move(done)); break;
        case 2: moveLeftRightSideways(obj, std::move(done)); break;
        case 3: moveRightLeftSideways(obj, std::move(done)); break;
        case 4: moveShakeIt(obj, std::move(done)); break;
        case 5: moveZoomIn(obj, 300, std::move(done)); break;
        case 6: moveShake(obj, 15, std::move(done)); break;
        case 7: moveUpDown(obj, std::move(done)); break;
        default: moveTriangle(obj, std::move(done)); break;
    }
}

bool utils::buttonTapped(const Object& obj, double percent, double time) {
    if (!usable(obj, "buttonTapped")) return false;
    engine::Value& d = obj->data();
    if (d.value("isTapped", false)) return false;
    // Set before the tweens start and cleared when the second ends, so taps in between return
    // false and the pulses cannot stack.
    d["isTapped"] = true;
    // The resting size is taken at the first pulse and kept, and every later pulse shrinks back to
    // it, so repeated taps do not let the size drift.
    if (!d.contains("orgWidth")) {
        d["orgWidth"] = obj->width();
        d["orgHeight"] = obj->height();
    }
    const double grow = 1 + percent / 100;
    auto& tweens = engine::rt().tweens();
    engine::TweenOptions out;
    out.time = time;
    out.easing = engine::easing::outExpo;
    // With percent 10, a width of 100 grows to 110. The return tween below is delayed by the same
    // time, so it starts as this one ends and the pulse lasts twice the given time.
    out.set("width", obj->width() * grow).set("height", obj->height() * grow);
    tweens.to(obj, std::move(out));

    engine::TweenOptions back;
    back.time = time;
    back.delay = time;
    back.easing = engine::easing::inExpo;
    back.set("width", d.value("orgWidth", 0.0)).set("height", d.value("orgHeight", 0.0));
    back.onComplete = [o = obj.get()] {
        // Cleared before the handler is called, so the handler itself may start a new pulse on the
        // object.
        o->data()["isTapped"] = false;
        if (o->hasHandler("callback")) {
            engine::Event e("callback");
            o->callHandler(e);
        }
    };
    tweens.to(obj, std::move(back));
    return true;
}

}  // namespace Classes
