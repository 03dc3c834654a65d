#pragma once
// The helper table: platform flags, colour texts, list helpers, a bounds-overlap test, the timer
// sweep, diagnostics and the canned attention tweens. One instance per run is ctx().utils;
// functions that need no state are static, so modules may also call them on the class.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Display.hpp"
#include "engine/Value.hpp"

namespace engine { class System; }

namespace Classes {

// A value that print_r can dump: nothing, a truth value, a number, a text or a table. Tables are
// shared, so one table can be met twice in a dump, or hold itself.
struct DumpTable;
using DumpValue = std::variant<std::monostate, bool, double, std::string, std::shared_ptr<DumpTable>>;
struct DumpTable {
    std::vector<std::pair<std::string, DumpValue>> entries;  // key text and value, in order
    std::string identity() const;                          // "table: 0x..."
};

// A registered listener that hasEventListener can look for: a function listener by its id, or
// an object listener.
using ListenerRef = std::variant<engine::ListenerId, const engine::EventTarget*>;

class utils {
public:
    using Done = std::function<void()>;
    using Object = std::shared_ptr<engine::DisplayObject>;

    // Flags from the current runtime's system.
    utils();
    explicit utils(const engine::System& system);

    bool isSimulator = false;  // run environment "simulator"
    bool isIOS = false;        // platform "iphone os"
    bool isAndroid = false;    // platform "android"
    bool isWin = false;        // platform "win"
    bool isMac = false;        // platform "mac os x"

    // --- colours and numbers --------------------------------------------------------------
    // "rrggbb" or "rrggbbaa" -> red, green, blue, alpha in 0..1 (alpha 1 when absent). Anything
    // else logs one line and gives opaque white.
    static std::array<double, 4> hex2rgb(std::string_view hex);
    static engine::Color toColor(const std::array<double, 4>& rgba);
    // A number in its text form: whole numbers without a fraction ("3"), others in up to 14
    // significant digits ("0.5").
    static std::string numberText(double n);

    // --- lists ----------------------------------------------------------------------------
    // Shuffles in place (Fisher-Yates from the end, the app's random generator) and gives the
    // same list back.
    template <class T>
    static std::vector<T>& tableShuffle(std::vector<T>& list);
    // Items first..last (1-based) as a new list; positions past the end add nothing.
    template <class T>
    static std::vector<T> table_chunk(const std::vector<T>& list, long long last, long long first = 1);
    // n below the length: {items 1..n-1, items n..end}; otherwise {the list, an empty list}.
    template <class T>
    static std::pair<std::vector<T>, std::vector<T>> tableTrim(const std::vector<T>& list, long long n);
    template <class T>
    static std::vector<T> tableClone(const std::vector<T>& list) { return list; }
    // A loose list: its items up to the first gap (a null).
    static engine::Value tableClone(const engine::Value& list);
    template <class T>
    static std::vector<T> tableMerge(const std::vector<T>& a, const std::vector<T>& b);
    // The values of a table (object or array), in its own iteration order.
    static std::vector<engine::Value> kvToIndexed(const engine::Value& table);

    // --- display --------------------------------------------------------------------------
    static bool hasCollided(const engine::DisplayObject* a, const engine::DisplayObject* b);
    // Natural size of a picture file: made, measured and removed at once.
    static engine::Vec2 getImageSize(const std::string& path);

    // --- timers and chance ------------------------------------------------------------------
    // Every app timer, running or paused.
    static void cancelAllTimers();
    static int plusOrMinus();  // -1 or +1, even chances
    static int coinToss();     // +1 when a draw of 1..10 is below 5, else -1

    // --- files and platform -------------------------------------------------------------------
    // Whether `fileName` can be opened for reading in `folder` (the resource folder when empty).
    static bool fileExists(const std::string& fileName, const std::string& folder = {});
    // base + ".m4a" on iOS and macOS, base + ".ogg" everywhere else.
    std::string getAudioFilename(const std::string& base) const;

    // --- diagnostics ----------------------------------------------------------------------------
    // "tag - message - <data as JSON>", or "tag - message " without data.
    static void log(const std::string& tag, const std::string& message, const std::optional<engine::Value>& data = std::nullopt);
    static void print_r(const DumpValue& value);
    static void print_r(const engine::Value& value);
    static DumpValue dumpValueOf(const engine::Value& value);
    // 1-based position where `pattern` first matches from `start`; nothing when it does not.
    static std::optional<int> strpos(const std::string& text, const std::string& pattern, long long start = 1);
    // Nothing (and one line) when the name is not a text. Without a listener: whether the
    // object has any listener for the event. With one: whether that listener is registered for
    // it; the object itself is sought among its object listeners, anything else among its
    // function listeners.
    static std::optional<bool> hasEventListener(const engine::EventTarget& obj, const engine::Value& eventName,
                                                std::optional<ListenerRef> listener = std::nullopt);

    // --- canned tweens (app tweens, untagged, back ease-out) ---------------------------------
    // All steps start at the call (with delays); `done` runs when the last step ends.
    static void moveShake(const Object& obj, double a = 8, Done done = {});
    static void shakeObject(const Object& obj, double a = 8);
    static void moveUpDown(const Object& obj, Done done = {});
    static void moveTriangle(const Object& obj, Done done = {});
    static void moveRotate(const Object& obj, double time = 500, Done done = {});
    static void moveShakeLeftRight(const Object& obj, Done done = {});
    static void moveBounce(const Object& obj, Done done = {});
    static void moveLeftRightSideways(const Object& obj, Done done = {});
    static void moveRightLeftSideways(const Object& obj, Done done = {});
    static void moveShakeIt(const Object& obj, Done done = {});
    static void moveShakeItFast(const Object& obj, Done done = {});
    static void moveZoomIn(const Object& obj, double time = 300, Done done = {});
    // One of the eight above, drawn 1..8.
    static void doAnimation(const Object& obj, Done done = {});
    // The press pulse: width and height grow by `percent` over `time` and come back over `time`.
    // False, and nothing done, while a pulse of the same object runs. At the end the object's
    // own handler "callback" (setHandler) is called when it has one.
    static bool buttonTapped(const Object& obj, double percent, double time);

private:
    static long long drawWhole(long long lo, long long hi);
};

// ---- templates -------------------------------------------------------------------------------

template <class T>
std::vector<T>& utils::tableShuffle(std::vector<T>& list) {
    for (long long i = static_cast<long long>(list.size()); i >= 2; --i) {
        const long long j = drawWhole(1, i);
        std::swap(list[i - 1], list[j - 1]);
    }
    return list;
}

template <class T>
std::vector<T> utils::table_chunk(const std::vector<T>& list, long long last, long long first) {
    std::vector<T> out;
    const long long size = static_cast<long long>(list.size());
    for (long long i = std::max(first, 1LL); i <= last && i <= size; ++i) out.push_back(list[i - 1]);
    return out;
}

template <class T>
std::pair<std::vector<T>, std::vector<T>> utils::tableTrim(const std::vector<T>& list, long long n) {
    const long long size = static_cast<long long>(list.size());
    if (n >= size) return {list, {}};
    std::pair<std::vector<T>, std::vector<T>> out;
    for (long long i = 1; i <= size; ++i) (i < n ? out.first : out.second).push_back(list[i - 1]);
    return out;
}

template <class T>
std::vector<T> utils::tableMerge(const std::vector<T>& a, const std::vector<T>& b) {
    std::vector<T> out(a);
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

}  // namespace Classes
