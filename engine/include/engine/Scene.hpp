#pragma once
// Named scenes. A scene has create, show ("will", "did"), hide ("will", "did") and destroy
// handlers and a view group supplied by the manager.
//
// One change, in this order: incoming create (when it has no view) -> outgoing hide "will" ->
// incoming show "will" -> transition -> outgoing hide "did" -> incoming show "did" -> the
// outgoing view removed when recycling (its destroy runs first). A request to change scene
// while a change runs is dropped. Transitions run on the platform's own tweens.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Display.hpp"
#include "engine/ValueHolder.hpp"

namespace engine {

class Runtime;

enum class ScenePhase { Will, Did };
enum class SceneEffect { None, SlideLeft, SlideRight, SlideUp, SlideDown, CrossFade, Fade, FromRight, FromLeft, FromTop, FromBottom, ZoomOutIn };

struct SceneOptions {
    SceneEffect effect = SceneEffect::None;
    double time = 500;  // ms
    ValueHolder params;  // null: none
    bool isModal = false;  // overlays only
};

struct SceneEvent {
    ScenePhase phase = ScenePhase::Will;
    ValueHolder params;
};

class Scene : public EventTarget {
public:
    const std::string& sceneName() const { return name_; }
    // The scene's view; null before create and after the view is removed.
    Group* view() const { return view_.get(); }
    std::shared_ptr<Group> viewRef() const { return view_; }

    virtual void create(SceneEvent& e) {}
    virtual void show(SceneEvent& e) {}
    virtual void hide(SceneEvent& e) {}
    virtual void destroy(SceneEvent& e) {}

private:
    friend class SceneManager;
    std::string name_;
    std::shared_ptr<Group> view_;
    std::uint64_t serial_ = 0;  // which load of its name this object is
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

class SceneManager {
public:
    explicit SceneManager(Runtime& rt) : rt_(rt) {}

    void registerScene(const std::string& name, SceneFactory factory);
    bool isRegistered(const std::string& name) const;
    // Starts a change; false (and a log line) when the scene is unknown or a change runs.
    bool gotoScene(const std::string& name, SceneOptions opts = {});
    bool isChanging() const { return changing_; }

    // "" when none.
    const std::string& currentName() const { return current_; }
    const std::string& previousName() const { return previous_; }
    Scene* currentScene() const;
    Scene* find(const std::string& name) const;  // loaded scene or null

    // Removes a scene's view (running destroy); unless recycle, forgets the scene object too.
    void removeScene(const std::string& name, bool recycle = false);
    // Every loaded scene but the current one (and the overlay).
    void removeHidden(bool recycle = false);
    void setRecycleOnChange(bool on) { recycleOnChange_ = on; }

    bool showOverlay(const std::string& name, SceneOptions opts = {});
    void hideOverlay(SceneEffect effect = SceneEffect::None, double time = 0);
    const std::string& overlayName() const { return overlay_; }

    // The group that holds scene views; made on the stage at the first entry.
    Group* layer() const { return layer_.get(); }

    // One line per change and per handler call, for tests: "create Scenes.x", "show will Scenes.x", ...
    std::vector<std::string> log;

private:
    // A loaded scene by name and load, so that a scene dropped and built again is told apart.
    struct SceneRef {
        std::string name;
        std::uint64_t serial = 0;
    };
    enum class Handler { Create, Show, Hide, Destroy };

    Scene* load(const std::string& name);
    // False, with one log line, for a name that is unknown or showing.
    bool canEnter(const std::string& name, const char* request) const;
    Scene* resolve(const SceneRef& ref) const;
    static SceneRef refOf(const Scene* s);
    void ensureLayers();
    void ensureView(Scene& s, const Value& params, Group& into);
    void callHandler(Scene& s, Handler h, ScenePhase phase, const Value& params);
    // Runs the effect on the views (either may be null), then `done`.
    void animate(Group* outgoing, Group* incoming, SceneEffect effect, double time, bool moveOutgoing,
                 std::function<void()> done);
    void finishChange(const SceneRef& outgoing, const SceneRef& incoming, const Value& params);
    void releaseUnusedPictures();
    void finishHideOverlay(const SceneRef& overlay, const std::shared_ptr<DisplayObject>& blocker);
    void removeView(Scene& s);
    void forget(const std::string& name);

    Runtime& rt_;
    std::unordered_map<std::string, SceneFactory> factories_;
    std::unordered_map<std::string, std::unique_ptr<Scene>> loaded_;
    std::string current_, previous_, overlay_;
    bool changing_ = false;
    bool recycleOnChange_ = false;
    std::shared_ptr<Group> layer_;
    std::shared_ptr<Group> overlayLayer_;
    std::shared_ptr<DisplayObject> blocker_;  // under a modal overlay
    std::vector<std::unique_ptr<Scene>> graveyard_;  // dropped while one of their handlers ran
    int handlerDepth_ = 0;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
