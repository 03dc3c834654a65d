#pragma once
// The runtime: one per app (and one per test). It owns the clock, the random generator, the
// stage, tweens, timers, scenes, input, preferences, the system and its files, and runs the
// frame loop at a fixed step of 1/60 s. Each frame, in this order: input and system events;
// timers; tweens; per-frame listeners; physics (with its collision reports); audio completions;
// render.
//
// Facilities that need a device (renderer, audio backends, physics world, window) plug in as
// services at their phase of the frame, so that a test can run the logic with none of them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/CallbackList.hpp"
#include "engine/Clock.hpp"
#include "engine/Display.hpp"
#include "engine/Files.hpp"
#include "engine/FrameRate.hpp"
#include "engine/Input.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/System.hpp"
#include "engine/Timer.hpp"
#include "engine/Tween.hpp"

namespace engine {

class Preferences;

enum class FramePhase { Input = 0, Timers, Tweens, Frame, Physics, Audio, Render };

class Service {
public:
    virtual ~Service() = default;
    // Called once a frame at its phase with the step length in ms.
    virtual void step(double dtMs) {}
    // Called when the runtime drops the service or ends.
    virtual void shutdown() {}
};

struct ContentArea {
    double declaredWidth = 0, declaredHeight = 0;  // what the app asked for
    double width = 0, height = 0;                  // W and H: the screen in content units
    double scale = 1;                              // screen pixels per content unit
};

struct RuntimeConfig {
    int pixelWidth = 540, pixelHeight = 960;  // the screen
    std::uint64_t seed = 1;
    std::string environment = "device";
    Folders folders;  // empty fields: resource = MINIGAMES_ASSET_DIR or ./Assets, data/temp = fresh temp folders
};

class Runtime {
public:
    explicit Runtime(RuntimeConfig cfg = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime most recently made and not yet destroyed (factories with no parent use its stage).
    static Runtime* current();

    Clock& clock() { return clock_; }
    double now() const { return clock_.now(); }
    Random& random() { return random_; }
    // The rate the frames reach in wall time (60 headless; the real-time loop measures it).
    FrameRate& frameRate() { return frameRate_; }
    Stage& stage() { return *stage_; }
    std::shared_ptr<Stage> stageRef() { return stage_; }
    TweenManager& tweens() { return tweens_; }
    TweenManager& systemTweens() { return systemTweens_; }
    TimerManager& timers() { return timers_; }
    TimerManager& systemTimers() { return systemTimers_; }
    SceneManager& scenes() { return scenes_; }
    Input& input() { return input_; }
    System& system() { return system_; }
    Files& files() { return files_; }
    Preferences& preferences();

    // Letter-box: fit the declared area into the screen; W and H are the screen in units.
    void setContentArea(double declaredWidth, double declaredHeight);
    const ContentArea& content() const { return content_; }
    // "-hd" pictures are used from this many pixels per unit on.
    double hdThreshold = 1.1;
    bool useHdPictures() const { return content_.scale >= hdThreshold; }

    // Per-frame listeners; the argument is the time in ms. Removable from inside a call.
    ListenerId addFrameListener(std::function<void(double)> fn);
    void removeFrameListener(ListenerId id);

    // Services at a phase of the frame; one per type, found by type.
    template <class T>
    T* service() const {
        auto it = byType_.find(std::type_index(typeid(T)));
        return it == byType_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& addService(FramePhase phase, std::unique_ptr<T> s) {
        removeService<T>();
        T& ref = *s;
        byType_[std::type_index(typeid(T))] = s.get();
        services_.push_back({phase, std::move(s)});
        sortServices();
        return ref;
    }
    template <class T>
    void removeService() {
        auto it = byType_.find(std::type_index(typeid(T)));
        if (it != byType_.end()) dropService(it->second), byType_.erase(it);
    }

    // One frame of 1/60 s.
    void step();
    // Steps as many whole frames as fit in `ms` and what earlier calls left over, and at least
    // one when ms > 0 unless an earlier call already stepped ahead. The clock stays within one
    // frame of the time asked for in all: advance(1000) three times is exactly 180 frames,
    // advance(340) is 20 frames (10 ms carried over), advance(1) is one frame.
    void advance(double ms);
    std::uint64_t frameCount() const { return frames_; }

    // Called by DisplayObject when an object leaves the tree for good: cancels the tweens and
    // timers that target it, drops its touch focus and tells the removal observers (physics).
    void objectRemoved(DisplayObject& obj);
    ListenerId addRemovalObserver(std::function<void(DisplayObject&)> fn);
    void removeRemovalObserver(ListenerId id);

private:
    struct Entry { FramePhase phase; std::unique_ptr<Service> svc; };  // svc null: dropped during a frame
    void sortServices();
    void dropService(Service* s);
    void runPhase(FramePhase p, double dt);

    RuntimeConfig cfg_;
    Runtime* previous_ = nullptr;
    Clock clock_;
    Random random_;
    FrameRate frameRate_;
    std::shared_ptr<Stage> stage_;
    TweenManager tweens_, systemTweens_;
    TimerManager timers_, systemTimers_;
    System system_;
    Files files_{system_};
    Input input_;
    SceneManager scenes_;
    std::unique_ptr<Preferences> preferences_;
    ContentArea content_;
    std::vector<Entry> services_;
    std::unordered_map<std::type_index, Service*> byType_;
    std::vector<std::unique_ptr<Service>> retired_;  // dropped while the frame ran; freed after it
    bool inFrame_ = false;
    CallbackList<double> frameListeners_;
    CallbackList<DisplayObject&> removalObservers_;
    std::uint64_t frames_ = 0;
    double owedMs_ = 0;  // advance(): time asked for but not stepped yet (negative: stepped ahead)
    std::vector<std::string> ownedTempDirs_;
};

// Shortcut for Runtime::current(); aborts with a message when there is none.
Runtime& rt();

}  // namespace engine
