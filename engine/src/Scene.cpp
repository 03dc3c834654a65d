/*
 * Keeps scenes by name, moves the stage from one to the next and lays one overlay above them.
 * Factories build scenes on demand, and each gets a view group in the scene or overlay layer when
 * it is first shown. A change has two halves: gotoScene sends the "will" calls and starts the
 * animation, then finishChange sends the "did" calls when it ends. Handlers may remove scenes in
 * between, so a SceneRef lets the later steps look a scene up again instead of trusting an old
 * pointer.
 */
#include "engine/Scene.hpp"

#include <algorithm>
#include <utility>

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Texture.hpp"
#include "engine/Value.hpp"

namespace engine {
namespace {

// Swallows every touch and tap under a modal overlay; draws nothing.
class ModalBlocker final : public DisplayObject {
public:
    // Alpha 0 keeps it unseen, while isHitTestable and the listeners returning true let it take
    // the touch.
    ModalBlocker(double w, double h) : w_(w), h_(h) {
        anchorX = anchorY = 0;
        isHitTestable = true;
        setAlpha(0);
        auto swallow = [](Event&) { return true; };
        addEventListener("touch", swallow);
        addEventListener("tap", swallow);
    }
    double width() const override { return w_; }
    double height() const override { return h_; }
    // The letter-box margins too: nothing beneath may be reached.
    bool hitTest(double, double) const override { return true; }

private:
    double w_, h_;
};

// Resets all that animate changes. After a SlideLeft on 320 wide content the old view rests at x =
// -320, and a faded one at alpha 0; without this reset it would still be there when next entered.
void settle(Group& view) {
    view.x = view.y = 0;
    view.xScale = view.yScale = 1;
    view.setAlpha(1);
}

TweenOptions timed(double time, double delay = 0, Easing curve = nullptr) {
    TweenOptions o;
    o.time = time;
    o.delay = delay;
    o.easing = curve;
    return o;
}

// Both the log and the "phase" field given to scene listeners use these words.
const char* phaseText(ScenePhase p) { return p == ScenePhase::Will ? "will" : "did"; }

struct Offset {
    double dx = 0, dy = 0;
};

// Where a view comes from (incoming) or goes to (outgoing) for the sliding effects.
Offset slideOffset(SceneEffect effect, double w, double h, bool incoming) {
    // The Slide effects move both views the same way: with w = 320, SlideLeft brings the new view
    // from 320 to 0 and sends the old one from 0 to -320. The From effects ignore incoming, so an
    // overlay hidden with FromRight leaves by the right side, where it would have come in.
    switch (effect) {
        case SceneEffect::SlideLeft: return incoming ? Offset{w, 0} : Offset{-w, 0};
        case SceneEffect::SlideRight: return incoming ? Offset{-w, 0} : Offset{w, 0};
        case SceneEffect::SlideUp: return incoming ? Offset{0, h} : Offset{0, -h};
        case SceneEffect::SlideDown: return incoming ? Offset{0, -h} : Offset{0, h};
        case SceneEffect::FromRight: return {w, 0};
        case SceneEffect::FromLeft: return {-w, 0};
        case SceneEffect::FromTop: return {0, -h};
        case SceneEffect::FromBottom: return {0, h};
        default: return {};
    }
}

// gotoScene asks this to keep the old view still while the new one slides over it.
bool isFromEffect(SceneEffect e) {
    return e == SceneEffect::FromRight || e == SceneEffect::FromLeft || e == SceneEffect::FromTop ||
           e == SceneEffect::FromBottom;
}

}  // namespace

// --- registry ------------------------------------------------------------------------------------

void SceneManager::registerScene(const std::string& name, SceneFactory factory) {
    // An empty name cannot be allowed: current_ and overlay_ use the empty string for "none".
    if (name.empty() || !factory) {
        logLine("scenes: a scene needs a name and a factory; '" + name + "' not registered");
        return;
    }
    // Registering a name again replaces its factory, but a scene already loaded under it stays,
    // since load looks there first.
    factories_[name] = std::move(factory);
}

bool SceneManager::isRegistered(const std::string& name) const { return factories_.count(name) != 0; }

Scene* SceneManager::find(const std::string& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.get();
}

Scene* SceneManager::currentScene() const { return current_.empty() ? nullptr : find(current_); }

// Returns the loaded scene or builds one. On failure nothing is stored, so a later call tries the
// factory again.
Scene* SceneManager::load(const std::string& name) {
    if (Scene* s = find(name)) return s;
    auto f = factories_.find(name);
    if (f == factories_.end()) {
        logLine("scenes: unknown scene '" + name + "'");
        return nullptr;
    }
    auto scene = f->second();
    if (!scene) {
        logLine("scenes: the factory of '" + name + "' made no scene");
        return nullptr;
    }
    scene->name_ = name;
    // A new number for each scene built tells it from an earlier one of the same name: a reference
    // to "menu" with serial 3 no longer resolves once "menu" was dropped and rebuilt as 7.
    scene->serial_ = nextSerial_++;
    Scene* s = scene.get();
    loaded_[name] = std::move(scene);
    return s;
}

Scene* SceneManager::resolve(const SceneRef& ref) const {
    if (ref.serial == 0) return nullptr;
    Scene* s = find(ref.name);
    return s && s->serial_ == ref.serial ? s : nullptr;
}

// Null gives an empty reference, which resolve answers with null, so callers need no case for "no
// scene".
SceneManager::SceneRef SceneManager::refOf(const Scene* s) {
    return s ? SceneRef{s->name_, s->serial_} : SceneRef{};
}

void SceneManager::forget(const std::string& name) {
    auto it = loaded_.find(name);
    if (it == loaded_.end()) return;
    // Taken out before the erase, so that the scene is let go only after its map entry has gone.
    auto scene = std::move(it->second);
    loaded_.erase(it);
    // A scene may drop itself from one of its own handlers: keep it until the handler returns.
    if (handlerDepth_ > 0) graveyard_.push_back(std::move(scene));
}

// --- views and handlers ----------------------------------------------------------------------------

void SceneManager::ensureLayers() {
    // The overlay layer is inserted second and so lies on top. A scene layer that had to be remade
    // later would land above it, which is why showOverlay brings the overlay layer to the front.
    Stage& stage = rt_.stage();
    if (!layer_ || layer_->isRemoved()) {
        layer_ = std::make_shared<Group>();
        stage.insert(layer_);
    }
    if (!overlayLayer_ || overlayLayer_->isRemoved()) {
        overlayLayer_ = std::make_shared<Group>();
        stage.insert(overlayLayer_);
    }
}

void SceneManager::ensureView(Scene& s, const Value& params, Group& into) {
    // Creates the view only when there is none or it was removed. The group is in its layer before
    // the create handler runs, so the handler can fill it. That handler may drop the scene, so
    // callers must resolve it again afterwards.
    if (s.view_ && !s.view_->isRemoved()) return;
    s.view_ = std::make_shared<Group>();
    into.insert(s.view_);
    callHandler(s, Handler::Create, ScenePhase::Will, params);
}

// Once the outermost call returns, a scene dropped by its handler is released, and the reference s
// may then dangle.
void SceneManager::callHandler(Scene& s, Handler h, ScenePhase phase, const Value& params) {
    // Indexed by the value of Handler, so the order must match that enum.
    static constexpr const char* kNames[] = {"create", "show", "hide", "destroy"};
    const char* name = kNames[static_cast<int>(h)];
    // The log reads "show will menu" but plain "create menu".
    const bool phased = h == Handler::Show || h == Handler::Hide;
    log.push_back(std::string(name) + " " + (phased ? std::string(phaseText(phase)) + " " : "") + s.name_);
    SceneEvent e{phase, params};
    ++handlerDepth_;
    switch (h) {
        case Handler::Create: s.create(e); break;
        case Handler::Show: s.show(e); break;
        case Handler::Hide: s.hide(e); break;
        case Handler::Destroy: s.destroy(e); break;
    }
    // Listeners on the scene object hear the same call, for scenes built without a subclass.
    if (s.hasEventListener(name)) s.dispatchEvent(name, Value{{"phase", phaseText(phase)}, {"params", params}});
    // Handlers nest: a show handler that opens an overlay runs that scene's create at depth 2.
    // Clearing at any depth but 0 could free a scene whose handler is still running.
    if (--handlerDepth_ == 0) graveyard_.clear();
}

void SceneManager::removeView(Scene& s) {
    if (!s.view_) return;
    // Destroy runs while the view still exists, so the handler can reach its contents.
    callHandler(s, Handler::Destroy, ScenePhase::Did, Value());
    if (auto view = std::move(s.view_)) view->removeSelf();
}

void SceneManager::removeScene(const std::string& requested, bool recycle) {
    const std::string name = requested;  // a copy: the scene's own name goes with it
    Scene* s = find(name);
    if (!s) return;
    // The names on show must stay loaded, since current_ and overlay_ refer to them.
    if (name == current_ || name == overlay_) {
        logLine("scenes: '" + name + "' is showing and is not removed");
        return;
    }
    log.push_back("remove " + name);
    removeView(*s);
    // With recycle the scene object stays loaded with its state and only the view goes; the next
    // entry runs create again.
    if (!recycle) forget(name);
}

void SceneManager::removeHidden(bool recycle) {
    // Names are gathered first because removeScene erases from loaded_, which would break the loop
    // over it. A name that a handler has removed meanwhile is passed over by removeScene.
    std::vector<std::string> hidden;
    for (const auto& [name, scene] : loaded_)
        if (name != current_ && name != overlay_) hidden.push_back(name);
    std::sort(hidden.begin(), hidden.end());  // a stable order for the log
    for (const auto& name : hidden) removeScene(name, recycle);
}

// --- transitions -------------------------------------------------------------------------------------

void SceneManager::animate(Group* outgoing, Group* incoming, SceneEffect effect, double time, bool moveOutgoing,
                           std::function<void()> done) {
    // With nothing to animate, done runs before this call returns. Written as !(time > 0), the
    // test also catches a NaN time.
    if (effect == SceneEffect::None || !(time > 0) || (!outgoing && !incoming)) {
        done();
        return;
    }
    TweenManager& tw = rt_.systemTweens();
    const double w = rt_.content().width, h = rt_.content().height;
    auto ref = [](Group* g) { return g->selfAs<Tweenable>(); };
    switch (effect) {
        case SceneEffect::CrossFade:
        case SceneEffect::Fade: {
            // Out first, then in; each takes half the time when both are there.
            const double part = outgoing && incoming ? time / 2 : time;
            if (outgoing) tw.to(ref(outgoing), timed(part).set("alpha", 0));
            if (incoming) {
                // Hidden at once, as its tween starts only after the delay. With both views and
                // time 400 the old one fades from 0 to 200 and the new one from 200 to 400; a lone
                // incoming view has no delay.
                incoming->setAlpha(0);
                tw.to(ref(incoming), timed(part, time - part).set("alpha", 1));
            }
            break;
        }
        case SceneEffect::ZoomOutIn: {
            // Position and scale move together so that the view shrinks about the middle: with w =
            // 320, at scale 0.5 x is 80 and the view spans 80 to 240.
            const double part = outgoing && incoming ? time / 2 : time;
            if (outgoing)
                tw.to(ref(outgoing), timed(part).set("xScale", 0).set("yScale", 0).set("x", w / 2).set("y", h / 2));
            if (incoming) {
                incoming->xScale = incoming->yScale = 0;
                incoming->x = w / 2;
                incoming->y = h / 2;
                tw.to(ref(incoming), timed(part, time - part)
                                         .set("xScale", 1).set("yScale", 1).set("x", 0).set("y", 0));
            }
            break;
        }
        default: {
            if (outgoing && moveOutgoing) {
                const Offset to = slideOffset(effect, w, h, false);
                tw.to(ref(outgoing), timed(time, 0, easing::outQuad).set("x", to.dx).set("y", to.dy));
            }
            if (incoming) {
                const Offset from = slideOffset(effect, w, h, true);
                incoming->x = from.dx;
                incoming->y = from.dy;
                tw.to(ref(incoming), timed(time, 0, easing::outQuad).set("x", 0).set("y", 0));
            }
            break;
        }
    }
    // Made last, so it ends after the moves in the same frame.
    TweenOptions end = timed(time);
    // In an animated scene change changing_ stays set until done runs, so cancelling this tween
    // would block every later gotoScene.
    end.onComplete = std::move(done);
    tw.wait(std::move(end));
}

// --- scene changes -----------------------------------------------------------------------------------

bool SceneManager::canEnter(const std::string& name, const char* request) const {
    // A scene has a single view, which cannot lie in both layers at once.
    if (name == current_ || name == overlay_) {
        logLine(std::string("scenes: ") + request + " '" + name + "' dropped: it is showing");
        return false;
    }
    if (!find(name) && !isRegistered(name)) {
        logLine("scenes: unknown scene '" + name + "'");
        return false;
    }
    return true;
}

bool SceneManager::gotoScene(const std::string& requested, SceneOptions opts) {
    const std::string name = requested;  // a copy: callers pass previousName(), which this changes
    if (changing_) {
        logLine("scenes: going to '" + name + "' dropped: a change is running");
        return false;
    }
    if (!canEnter(name, "going to")) return false;
    ensureLayers();
    // Loaded before any state changes, so a failing factory leaves the current scene and its
    // overlay as they were.
    Scene* incoming = load(name);
    if (!incoming) return false;
    // Set before the handlers below, so a gotoScene made from one of them is dropped.
    changing_ = true;
    if (!overlay_.empty()) hideOverlay();  // the overlay belongs to the scene being left
    const SceneRef in = refOf(incoming), out = refOf(currentScene());
    previous_ = current_;
    current_ = name;
    // From A to a new B the log then gets: create B, hide will A, show will B, and after the
    // animation hide did A, show did B.
    log.push_back("goto " + name);

    ensureView(*incoming, opts.params, *layer_);
    if (Scene* o = resolve(out)) callHandler(*o, Handler::Hide, ScenePhase::Will, opts.params);
    Scene* i = resolve(in);
    if (!i) {
        // A handler dropped the scene being entered: nothing is left to show.
        logLine("scenes: '" + name + "' was removed while it was being entered");
        // finishChange will not run on this path, so the gate is opened here.
        changing_ = false;
        return true;
    }
    ensureView(*i, opts.params, *layer_);  // again, should a handler have removed the new view
    layer_->insert(i->view_);               // on top of the scene being left
    settle(*i->view_);
    i->view_->isVisible = true;
    callHandler(*i, Handler::Show, ScenePhase::Will, opts.params);

    // Show "will" may have removed either scene; animate accepts a null view.
    i = resolve(in);
    Scene* o = resolve(out);
    Group* inView = i ? i->view() : nullptr;
    Group* outView = o ? o->view() : nullptr;
    // The callback may run many frames later, so it holds references and its own copy of params,
    // not scene pointers.
    animate(outView, inView, opts.effect, opts.time, !isFromEffect(opts.effect),
            [this, out, in, params = opts.params] { finishChange(out, in, params); });
    return true;
}

void SceneManager::finishChange(const SceneRef& outgoing, const SceneRef& incoming, const Value& params) {
    if (Scene* o = resolve(outgoing)) {
        if (o->view_) {
            settle(*o->view_);
            o->view_->isVisible = false;
        }
        callHandler(*o, Handler::Hide, ScenePhase::Did, params);
    }
    // Open before show "did", which may itself go on to another scene.
    changing_ = false;
    if (Scene* i = resolve(incoming); i && current_ == incoming.name) {
        if (i->view_) settle(*i->view_);
        callHandler(*i, Handler::Show, ScenePhase::Did, params);
    }
    if (recycleOnChange_) {
        // Show "did" may have led straight back to the scene just left, or opened it as an
        // overlay; its view must then stay.
        Scene* o = resolve(outgoing);
        if (o && o->view_ && outgoing.name != current_ && outgoing.name != overlay_) removeView(*o);
    }
    // After recycling, so that pictures held only by the removed view can go too.
    releaseUnusedPictures();
}

// The scene left behind no longer draws: its pictures go, unless something still holds them
// (a scene kept loaded, a sheet a module keeps).
void SceneManager::releaseUnusedPictures() {
    if (auto* cache = rt_.service<TextureCache>()) cache->purgeUnused();
}

// --- overlays ----------------------------------------------------------------------------------------

bool SceneManager::showOverlay(const std::string& requested, SceneOptions opts) {
    const std::string name = requested;  // a copy: callers may pass one of this manager's names
    // Does not look at changing_, so an overlay may open during a scene change.
    if (!canEnter(name, "overlay")) return false;
    if (!overlay_.empty()) hideOverlay();
    ensureLayers();
    Scene* s = load(name);
    if (!s) return false;
    overlayLayer_->toFront();
    overlay_ = name;
    const SceneRef ref = refOf(s);
    log.push_back("overlay " + name);
    // Inserted before the scene's view, and so beneath it.
    if (opts.isModal) {
        blocker_ = std::make_shared<ModalBlocker>(rt_.content().width, rt_.content().height);
        overlayLayer_->insert(blocker_);
    }
    ensureView(*s, opts.params, *overlayLayer_);
    s = resolve(ref);
    // Create may have closed this overlay or opened another; hideOverlay has then dealt with the
    // blocker.
    if (!s || !s->view_ || overlay_ != name) return true;
    overlayLayer_->insert(s->view_);  // above its blocker
    settle(*s->view_);
    s->view_->isVisible = true;
    callHandler(*s, Handler::Show, ScenePhase::Will, opts.params);
    s = resolve(ref);
    // An overlay closed during its opening animation gets no show "did", because hideOverlay has
    // cleared overlay_.
    animate(nullptr, s ? s->view() : nullptr, opts.effect, opts.time, true, [this, ref, params = opts.params] {
        if (Scene* shown = resolve(ref); shown && overlay_ == ref.name)
            callHandler(*shown, Handler::Show, ScenePhase::Did, params);
    });
    return true;
}

void SceneManager::hideOverlay(SceneEffect effect, double time) {
    if (overlay_.empty()) return;
    // Cleared before the handlers run, so a hideOverlay called from one returns at once, and an
    // overlay opened meanwhile keeps its own name and blocker.
    const std::string name = std::exchange(overlay_, std::string());
    auto blocker = std::move(blocker_);
    Scene* s = find(name);
    if (!s) {
        if (blocker) blocker->removeSelf();
        return;
    }
    const SceneRef ref = refOf(s);
    log.push_back("hide overlay " + name);
    callHandler(*s, Handler::Hide, ScenePhase::Will, Value());
    s = resolve(ref);
    // The callback keeps the blocker, which goes on taking touches until the view has left.
    animate(s ? s->view() : nullptr, nullptr, effect, time, true,
            [this, ref, blocker] { finishHideOverlay(ref, blocker); });
}

void SceneManager::finishHideOverlay(const SceneRef& overlay, const std::shared_ptr<DisplayObject>& blocker) {
    // Done even when the scene is gone, or the screen would stay blocked.
    if (blocker) blocker->removeSelf();
    Scene* s = resolve(overlay);
    if (!s) return;
    if (s->view_) {
        settle(*s->view_);
        s->view_->isVisible = false;
    }
    callHandler(*s, Handler::Hide, ScenePhase::Did, Value());
    s = resolve(overlay);
    // Recycling keeps the overlay loaded but builds its view afresh on the next opening.
    if (s && recycleOnChange_ && overlay_ != overlay.name) removeView(*s);
}

}  // namespace engine
