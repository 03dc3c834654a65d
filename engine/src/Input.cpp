#include "engine/Input.hpp"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace engine {
namespace {

enum ListenerKind { kTouchKind, kTapKind, kKeyKind, kWatchKind, kRemovedKind };

// A game may dispatch a plain event under the same name; only our own kind reaches fn.
template <class E, class Fn>
EventHandler typed(Fn fn) {
    return [fn = std::move(fn)](Event& e) {
        auto* event = dynamic_cast<E*>(&e);
        return event ? fn(*event) : false;
    };
}

}  // namespace

const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "unknown";
}

ListenerId addTouchListener(DisplayObject& obj, TouchHandler fn) {
    return obj.addEventListener("touch", typed<TouchEvent>(std::move(fn)));
}

ListenerId addTapListener(DisplayObject& obj, TapHandler fn) {
    return obj.addEventListener("tap", typed<TapEvent>(std::move(fn)));
}

ListenerId addTouchListener(DisplayObject& obj, DisplayObject& owner, TouchHandler fn) {
    return obj.addEventListener("touch", owner, typed<TouchEvent>(std::move(fn)));
}

ListenerId addTapListener(DisplayObject& obj, DisplayObject& owner, TapHandler fn) {
    return obj.addEventListener("tap", owner, typed<TapEvent>(std::move(fn)));
}

// --- touches --------------------------------------------------------------------------------

void Input::touch(TouchPhase phase, double x, double y, int id) {
    const double t = nowMs();
    if (phase == TouchPhase::Began) {
        cancelLostTouch(id, x, y, t);
        beginTouch(id, x, y, t);
    }
    const TouchState start = touchState(id, x, y, t);

    TouchEvent e;
    e.phase = phase;
    e.x = x, e.y = y;
    e.xStart = start.xStart, e.yStart = start.yStart;
    e.id = id;
    e.time = t;
    deliverTouch(e);

    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        callEndWatches(e);
        // A finger that leaves the screen gives up what it held.
        setFocus(nullptr, id);
        endTouch(id);
        if (phase == TouchPhase::Ended && isTap(start, x, y, t)) tap(x, y, start.tStart);
    }
}

void Input::deliverTouch(TouchEvent& e) {
    if (auto held = focusHandle(e.id)) {
        // A holder that lets the phase pass still leaves it to the screen listeners (a face
        // that follows the finger while a dragged food holds the touch).
        e.object = held.get();
        if (!held->dispatchEvent(e)) callScreenTouch(e);
    } else if (!dispatchTouch(e)) {
        callScreenTouch(e);
    }
    callScreenWatch(e);
}

bool Input::dispatchTouch(TouchEvent& e) { return dispatchToHits(e); }

bool Input::dispatchTap(TapEvent& e) { return dispatchToHits(e); }

template <class E>
bool Input::dispatchToHits(E& e) {
    std::vector<std::shared_ptr<DisplayObject>> order;
    collectOrder(e.x, e.y, order);
    for (const auto& obj : order) {
        // An earlier listener may have removed it.
        if (obj->isRemoved()) continue;
        e.object = obj.get();
        if (obj->dispatchEvent(e)) return true;
    }
    return false;
}

void Input::collectOrder(double x, double y, std::vector<std::shared_ptr<DisplayObject>>& order) const {
    std::vector<DisplayObject*> hits;
    collectHits(root_, x, y, hits);
    if (hits.empty()) return;
    auto seen = [&order](const DisplayObject* o) {
        return std::any_of(order.begin(), order.end(), [o](const auto& h) { return h.get() == o; });
    };
    for (DisplayObject* hit : hits) {
        for (DisplayObject* o = hit; o; o = o->parent()) {
            if (seen(o)) break;  // the rest of this chain is already queued
            if (auto h = o->selfAs<DisplayObject>()) order.push_back(std::move(h));
        }
    }
}

void Input::collectHits(Group& g, double x, double y, std::vector<DisplayObject*>& out) const {
    const auto& kids = g.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& c = **it;
        if (c.isGroup()) {
            if (!c.isVisible && !c.isHitTestable) continue;
            // A kind of group may narrow where it is hit (a clipping container: inside its box).
            if (!isPlainGroup(c) && !c.hitTest(x, y)) continue;
            collectHits(static_cast<Group&>(c), x, y, out);
        } else if (c.acceptsTouches() && c.hitTest(x, y)) {
            out.push_back(&c);
        }
    }
}

bool Input::isPlainGroup(const DisplayObject& g) {
    return typeid(g) == typeid(Group) || typeid(g) == typeid(Stage);
}

// --- taps -----------------------------------------------------------------------------------

bool Input::isTap(const TouchState& start, double x, double y, double t) const {
    return start.began && std::hypot(x - start.xStart, y - start.yStart) <= kTapMaxDistance && t - start.tStart <= kTapMaxMs;
}

void Input::tap(double x, double y, double touchBeganMs) {
    const bool follows = touchBeganMs - lastTapTime_ <= kTapMaxMs &&
                         std::hypot(x - lastTapX_, y - lastTapY_) <= kTapMaxDistance;
    tapCount_ = follows ? tapCount_ + 1 : 1;
    lastTapTime_ = nowMs();
    lastTapX_ = x, lastTapY_ = y;

    TapEvent e;
    e.x = x, e.y = y;
    e.numTaps = tapCount_;
    if (!dispatchTap(e)) callScreenTap(e);
}

// --- touch bookkeeping ------------------------------------------------------------------------

double Input::nowMs() const { return now_ ? *now_ : 0; }

void Input::beginTouch(int id, double x, double y, double t) {
    endTouch(id);
    touches_.push_back({id, x, y, t, true});
}

void Input::endTouch(int id) {
    std::erase_if(touches_, [id](const TouchState& s) { return s.id == id; });
}

void Input::whenTouchEnds(int id, TouchEndHandler fn) {
    if (fn) endWatches_.push_back({id, std::move(fn)});
}

void Input::callEndWatches(const TouchEvent& last) {
    std::vector<EndWatch> due;
    for (auto it = endWatches_.begin(); it != endWatches_.end();) {
        if (it->id != last.id) {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = endWatches_.erase(it);
    }
    // Taken out first: a handler may start watching the next touch.
    for (const auto& w : due) w.fn(last);
}

// A "began" under an id that is still down means its end was never reported (a lost event);
// whoever waits for that end hears it as cancelled, where the new touch begins.
void Input::cancelLostTouch(int id, double x, double y, double t) {
    const bool waiting =
        std::any_of(endWatches_.begin(), endWatches_.end(), [id](const EndWatch& w) { return w.id == id; });
    if (!waiting) return;
    TouchEvent lost;
    lost.phase = TouchPhase::Cancelled;
    lost.x = x, lost.y = y;
    const TouchState start = touchState(id, x, y, t);
    lost.xStart = start.xStart, lost.yStart = start.yStart;
    lost.id = id;
    lost.time = t;
    callEndWatches(lost);
}

Input::TouchState Input::touchState(int id, double x, double y, double t) const {
    for (const auto& s : touches_)
        if (s.id == id) return s;
    // A phase with no "began" before it starts where it is, and is never a tap.
    return {id, x, y, t, false};
}

// --- focus ------------------------------------------------------------------------------------

void Input::setFocus(DisplayObject* obj, int id) {
    std::erase_if(focus_, [id](const Focus& f) { return f.id == id; });
    if (!obj || obj->isRemoved()) return;
    focus_.push_back({id, obj->weakSelf<DisplayObject>()});
}

std::shared_ptr<DisplayObject> Input::focusHandle(int id) const {
    for (const auto& f : focus_) {
        if (f.id != id) continue;
        auto obj = f.obj.lock();
        return obj && !obj->isRemoved() ? obj : nullptr;
    }
    return nullptr;
}

DisplayObject* Input::focus(int id) const { return focusHandle(id).get(); }

void Input::forget(const DisplayObject* obj) {
    std::erase_if(focus_, [obj](const Focus& f) {
        auto held = f.obj.lock();
        return !held || held.get() == obj;
    });
    for (auto& l : screen_) {
        if (!l.owner.is(obj)) continue;
        l.kind = kRemovedKind;
        needsCompaction_ = true;
    }
    compactListeners();
}

// --- screen and key listeners ------------------------------------------------------------------

ListenerId Input::addScreen(ScreenListener l) {
    l.id = nextId_++;
    screen_.push_back(std::move(l));
    return screen_.back().id;
}

ListenerId Input::addOwnedScreen(DisplayObject& owner, ScreenListener l) {
    if (!l.owner.bind(owner, "screen listener")) return 0;
    return addScreen(std::move(l));
}

ListenerId Input::addScreenTouchListener(TouchHandler fn) { return addScreen({0, kTouchKind, std::move(fn), nullptr, nullptr}); }

ListenerId Input::addScreenTapListener(TapHandler fn) { return addScreen({0, kTapKind, nullptr, std::move(fn), nullptr}); }

ListenerId Input::addScreenTouchListener(DisplayObject& owner, TouchHandler fn) {
    return addOwnedScreen(owner, {0, kTouchKind, std::move(fn), nullptr, nullptr});
}

ListenerId Input::addScreenTapListener(DisplayObject& owner, TapHandler fn) {
    return addOwnedScreen(owner, {0, kTapKind, nullptr, std::move(fn), nullptr});
}

ListenerId Input::addScreenWatchListener(DisplayObject& owner, TouchHandler fn) {
    return addOwnedScreen(owner, {0, kWatchKind, std::move(fn), nullptr, nullptr});
}

ListenerId Input::addKeyListener(KeyHandler fn) { return addScreen({0, kKeyKind, nullptr, nullptr, std::move(fn)}); }

void Input::removeListener(ListenerId id) {
    for (auto& l : screen_) {
        if (l.id != id) continue;
        // Marked, not erased: a listener may remove itself or another one while running.
        l.kind = kRemovedKind;
        needsCompaction_ = true;
    }
    compactListeners();
}

void Input::compactListeners() {
    if (dispatchDepth_ > 0 || !needsCompaction_) return;
    std::erase_if(screen_, [](const ScreenListener& l) { return l.kind == kRemovedKind; });
    needsCompaction_ = false;
}

template <class Call>
bool Input::callScreen(int kind, Order order, Call call) {
    ++dispatchDepth_;
    bool handled = false;
    // Listeners added while this runs wait for the next event.
    const std::size_t count = screen_.size();
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t i = order == Order::NewestFirstUntilConsumed ? count - 1 - n : n;
        if (screen_[i].kind != kind) continue;
        std::shared_ptr<EventTarget> owner;
        if (!screen_[i].owner.admits(owner)) {
            // Its owner went without being removed.
            screen_[i].kind = kRemovedKind;
            needsCompaction_ = true;
            continue;
        }
        // A copy: the listener may add listeners, and the vector may move under it.
        ScreenListener l = screen_[i];
        if (call(l)) {
            handled = true;
            if (order == Order::NewestFirstUntilConsumed) break;
        }
    }
    --dispatchDepth_;
    compactListeners();
    return handled;
}

bool Input::callScreenTouch(TouchEvent& e) {
    e.object = nullptr;
    return callScreen(kTouchKind, Order::EveryOldestFirst, [&e](ScreenListener& l) { return l.touch(e); });
}

void Input::callScreenWatch(TouchEvent& e) {
    // The watchers see no object; what the dispatch left in the event stays for the end watches.
    DisplayObject* const object = e.object;
    e.object = nullptr;
    callScreen(kWatchKind, Order::EveryOldestFirst, [&e](ScreenListener& l) { return l.touch(e); });
    e.object = object;
}

bool Input::callScreenTap(TapEvent& e) {
    e.object = nullptr;
    return callScreen(kTapKind, Order::EveryOldestFirst, [&e](ScreenListener& l) { return l.tap(e); });
}

bool Input::key(const std::string& keyName, KeyPhase phase) {
    KeyEvent e;
    e.keyName = keyName;
    e.phase = phase;
    return callScreen(kKeyKind, Order::NewestFirstUntilConsumed, [&e](ScreenListener& l) { return l.key(e); });
}

// --- touch marks --------------------------------------------------------------------------------

void TouchMark::set(Input& input, const TouchEvent& began) {
    live_ = std::make_shared<bool>(true);
    id_ = began.id;
    x_ = began.x;
    input.whenTouchEnds(began.id, [mark = std::weak_ptr<bool>(live_)](const TouchEvent&) {
        if (auto live = mark.lock()) *live = false;
    });
}

}  // namespace engine
