#pragma once
// The test driver: plays a finger, the back key and the system on a runtime, as tests and
// `--script` files do. Timed operations (tap, drag, back, wait) step whole frames of the
// runtime; the instant ones (press, move, release) deliver one phase now.
//
// A script has one command a line:
//   tap X Y                    began at (X, Y), ended one frame later
//   tap-object NAME            the same at the centre of the named object's content bounds
//   drag X1 Y1 X2 Y2 [MS]      began, one move a frame, ended at (X2, Y2) after MS (250)
//   back                       the back key down, up one frame later
//   wait MS                    MS of app time
//   screenshot FILE            a picture of the stage as it is now
//   system suspend|resume      a system event
//   scene NAME                 enters a registered scene now, with no effect
//   press X Y                  one phase of a touch now: began, moved, ended or cancelled, so
//   move X Y                   that a finger can stay down across waits and screenshots
//   release X Y
//   cancel X Y
//   # comment                  (blank lines too) nothing
// Words are separated by spaces, tabs, carriage returns, form feeds and vertical tabs; a line of
// nothing else is blank. Coordinates are content units.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.hpp"

namespace engine {

enum class ScriptOp { Tap, TapObject, Drag, Back, Wait, Screenshot, System, Scene, Press, Move, Release, Cancel };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    int line = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double ms = 0;
    std::string text;  // the object's name, the picture's path or the scene's name
    SystemEventType system = SystemEventType::Other;
};

struct Script {
    std::string file;  // for messages
    std::vector<ScriptCommand> commands;
};

// The longest a script may run, in ms of app time (a day), and the largest file it may be.
inline constexpr double kLongestScriptMs = 24.0 * 60 * 60 * 1000;
inline constexpr std::size_t kLargestScriptBytes = 2 * 1024 * 1024;

// The script in `text`; nothing (and "<file>:<line>: <reason>" in error) at the first bad line.
// A byte-order mark at the start is skipped; words in messages show what is not printable as
// \xNN.
std::optional<Script> parseScript(const std::string& text, const std::string& file, std::string& error);
// The same from a file of at most kLargestScriptBytes.
std::optional<Script> loadScript(const std::string& path, std::string& error);

class Driver {
public:
    explicit Driver(Runtime& runtime) : rt_(runtime) {}
    Runtime& runtime() { return rt_; }

    // Adds a headless renderer when the runtime has none; false (with a log line) when no GL.
    bool attachRenderer();

    // --- instant ------------------------------------------------------------------------------
    void press(double x, double y, int id = 0);
    void move(double x, double y, int id = 0);
    void release(double x, double y, int id = 0);
    void cancel(double x, double y, int id = 0);
    // True when a key listener consumed it.
    bool keyDown(const std::string& keyName = "back");
    bool keyUp(const std::string& keyName = "back");
    void systemEvent(SystemEventType type);
    // Draws the stage now and writes it as a PNG; false (with a log line) when it cannot.
    bool screenshot(const std::string& path);

    // --- timed ----------------------------------------------------------------------------------
    void tap(double x, double y);
    // Began at `from`, `steps` moves spread over `ms`, ended at `to`.
    void drag(Vec2 from, Vec2 to, int steps = 10, double ms = 250);
    // Key "back" down, then up a frame later; true when the key-up was consumed.
    bool back();
    // Steps whole frames until `ms` more have passed.
    void advance(double ms);

    // The topmost object that can be touched whose `name` is `name`; else the first such object
    // in the tree; else null.
    DisplayObject* findObject(const std::string& name) const;
    // The centre of the named object's content bounds.
    std::optional<Vec2> centreOf(const std::string& name) const;
    // Taps the centre of the named object's content bounds; false (with a log line) when none.
    bool tapObject(const std::string& name);

    // Every scene change and handler call so far, from the scene manager.
    const std::vector<std::string>& sceneLog() const { return rt_.scenes().log; }

    // Plays a whole script now; false (error set to "<file>:<line>: <reason>") when a command
    // cannot run, which stops the script.
    bool run(const Script& script, std::string& error);

private:
    Runtime& rt_;
};

// One step of a script at a time: what runs at which moment after the script's start. A step
// may repeat (a drag's moves): run i of `count` is at atMs + i x everyMs.
struct ScriptAction {
    double atMs = 0;
    int line = 0;
    // Runs the step (the repeat's number); false with a reason when it cannot.
    std::function<bool(Driver&, int repeat, std::string& reason)> run;
    int count = 1;
    double everyMs = 0;

    double timeOf(int repeat) const { return atMs + everyMs * repeat; }
    double lastMs() const { return timeOf(count - 1); }
};

// The script as a timeline of actions, in order.
std::vector<ScriptAction> scheduleScript(const Script& script);

// Plays a script at the app's own pace: a service at FramePhase::Input that runs the actions
// that are due each frame. The app uses it for `--script`, windowed or headless.
class ScriptPlayer : public Service {
public:
    ScriptPlayer(Runtime& runtime, const Script& script);
    void step(double dtMs) override;
    bool finished() const { return next_ >= actions_.size() || failed(); }
    bool failed() const { return !error_.empty(); }
    // "<file>:<line>: <reason>" when a command failed.
    const std::string& error() const { return error_; }

private:
    Driver driver_;
    std::string file_;
    std::vector<ScriptAction> actions_;
    std::size_t next_ = 0;
    int repeat_ = 0;  // of actions_[next_]
    std::optional<double> startMs_;
    std::string error_;
};

}  // namespace engine
