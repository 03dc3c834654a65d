#pragma once
// Touches, taps and keys.
//
// A touch goes to the topmost object under the finger that accepts touches, then up its
// ancestors, then to the objects beneath (and their ancestors), until a listener returns true
// ("handled"); each object is called at most once per event, and every listener of an object
// is called. An object that holds the focus of a touch gets all its later phases, and only it.
// What no object handles goes to the screen listeners; the watching screen listeners see every
// touch. Taps ("tap" events, with a count) are
// separate from touches: a touch that ends near where it began, soon enough, is also a tap.
//
// Touch and tap listeners, on an object or on the screen, may belong to an owner object: they
// never run once the owner is removed, and go when it is removed (Events.hpp).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };
const char* phaseName(TouchPhase p);

struct TouchEvent : Event {
    TouchPhase phase = TouchPhase::Began;
    double x = 0, y = 0;            // content units
    double xStart = 0, yStart = 0;  // where the touch began
    int id = 0;                     // which finger
    double time = 0;                // ms since start
    DisplayObject* object = nullptr;  // the object whose listener is being called
    TouchEvent() { name = "touch"; }
};

struct TapEvent : Event {
    double x = 0, y = 0;
    int numTaps = 1;
    DisplayObject* object = nullptr;
    TapEvent() { name = "tap"; }
};

enum class KeyPhase { Down, Up };

struct KeyEvent : Event {
    std::string keyName;  // "back" for the back key (Escape or Backspace on a desktop)
    KeyPhase phase = KeyPhase::Down;
    KeyEvent() { name = "key"; }
};

using TouchHandler = std::function<bool(TouchEvent&)>;
using TapHandler = std::function<bool(TapEvent&)>;
using KeyHandler = std::function<bool(KeyEvent&)>;
using TouchEndHandler = std::function<void(const TouchEvent&)>;

ListenerId addTouchListener(DisplayObject& obj, TouchHandler fn);
ListenerId addTapListener(DisplayObject& obj, TapHandler fn);
// Listeners on obj that belong to owner.
ListenerId addTouchListener(DisplayObject& obj, DisplayObject& owner, TouchHandler fn);
ListenerId addTapListener(DisplayObject& obj, DisplayObject& owner, TapHandler fn);

class Input {
public:
    explicit Input(Group& root) : root_(root) {}

    // Delivers one phase of a touch now.
    void touch(TouchPhase phase, double x, double y, int id = 0);
    // Delivers a key event now, newest listener first; true when a listener consumed it.
    bool key(const std::string& keyName, KeyPhase phase);

    // Gives all later phases of touch `id` to obj (nullptr releases; harmless when none).
    void setFocus(DisplayObject* obj, int id = 0);
    DisplayObject* focus(int id = 0) const;

    // Calls fn once with the last phase (ended or cancelled) of the touch `id` now down, after
    // the objects and the screen listeners had that phase, wherever the finger was lifted: the
    // one way to hear the end of a touch that something else may take. A touch that begins
    // again under the same id before it ended is reported as cancelled first.
    void whenTouchEnds(int id, TouchEndHandler fn);

    // Listeners on the whole screen: touches and taps that no object handled.
    ListenerId addScreenTouchListener(TouchHandler fn);
    ListenerId addScreenTapListener(TapHandler fn);
    // Screen listeners that belong to owner (0 and one line when no shared pointer holds it).
    ListenerId addScreenTouchListener(DisplayObject& owner, TouchHandler fn);
    ListenerId addScreenTapListener(DisplayObject& owner, TapHandler fn);
    // A listener that sees every phase of every touch wherever it lies, after the objects (or
    // the object holding the touch's focus) and the plain screen listeners had it, whatever
    // they answered: a flick that started on an object and ends over a button still ends for
    // whoever watches it. Its answer changes nothing. It belongs to owner, like the ones above.
    ListenerId addScreenWatchListener(DisplayObject& owner, TouchHandler fn);
    // Key listeners: the newest is asked first; one that returns true consumes the key, and the
    // listeners added before it do not see it.
    ListenerId addKeyListener(KeyHandler fn);
    void removeListener(ListenerId id);

    // Drops every focus held by obj and every screen listener it owns (called when an object
    // is removed).
    void forget(const DisplayObject* obj);

    // Tap detection limits.
    static constexpr double kTapMaxDistance = 10;  // content units
    static constexpr double kTapMaxMs = 500;

    void setClock(const double* nowMs) { now_ = nowMs; }

private:
    struct Focus { int id; std::weak_ptr<DisplayObject> obj; };
    struct TouchState { int id; double xStart, yStart, tStart; bool began = true; };
    struct ScreenListener {
        ListenerId id;
        int kind;
        TouchHandler touch;
        TapHandler tap;
        KeyHandler key;
        ListenerOwner owner{};
    };
    struct EndWatch { int id; TouchEndHandler fn; };

    double nowMs() const;
    void beginTouch(int id, double x, double y, double t);
    void endTouch(int id);
    void callEndWatches(const TouchEvent& last);
    void cancelLostTouch(int id, double x, double y, double t);
    TouchState touchState(int id, double x, double y, double t) const;
    void deliverTouch(TouchEvent& e);
    bool dispatchTouch(TouchEvent& e);
    bool dispatchTap(TapEvent& e);
    template <class E>
    bool dispatchToHits(E& e);
    // Hit objects top-first, each followed by its ancestors, no object twice.
    void collectOrder(double x, double y, std::vector<std::shared_ptr<DisplayObject>>& order) const;
    void collectHits(Group& g, double x, double y, std::vector<DisplayObject*>& out) const;
    static bool isPlainGroup(const DisplayObject& g);
    std::shared_ptr<DisplayObject> focusHandle(int id) const;
    bool isTap(const TouchState& start, double x, double y, double t) const;
    void tap(double x, double y, double touchBeganMs);
    // Screen listeners all hear a touch or tap, oldest first; key listeners are asked newest
    // first, and the first that consumes a key keeps it from the older ones.
    enum class Order { EveryOldestFirst, NewestFirstUntilConsumed };
    template <class Call>
    bool callScreen(int kind, Order order, Call call);
    bool callScreenTouch(TouchEvent& e);
    bool callScreenTap(TapEvent& e);
    void callScreenWatch(TouchEvent& e);
    ListenerId addScreen(ScreenListener l);
    ListenerId addOwnedScreen(DisplayObject& owner, ScreenListener l);
    void compactListeners();

    Group& root_;
    const double* now_ = nullptr;
    std::vector<Focus> focus_;
    std::vector<TouchState> touches_;
    std::vector<ScreenListener> screen_;
    std::vector<EndWatch> endWatches_;
    ListenerId nextId_ = 1;
    int dispatchDepth_ = 0;
    bool needsCompaction_ = false;
    double lastTapTime_ = -1e9, lastTapX_ = 0, lastTapY_ = 0;
    int tapCount_ = 0;
};

// Remembers that a touch began on something, until that touch ends or is cancelled wherever it
// ends: an object that answers only its own touches keeps one, and a later touch never finds an
// old mark.
class TouchMark {
public:
    // Marks the touch of this "began", replacing any earlier mark.
    void set(Input& input, const TouchEvent& began);
    void clear() { live_.reset(); }
    bool isSet() const { return live_ && *live_; }
    // True when e is a phase of the marked touch (its last phase included).
    bool isOf(const TouchEvent& e) const { return isSet() && e.id == id_; }
    double startX() const { return x_; }

private:
    std::shared_ptr<bool> live_;
    int id_ = 0;
    double x_ = 0;
};

}  // namespace engine
