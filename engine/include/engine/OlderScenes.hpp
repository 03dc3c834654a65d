#pragma once
// The older scene manager: scenes entered by name with an effect, a time and parameters, whose
// handlers are createScene, enterScene, exitScene and destroyScene. It is an adapter over the one
// SceneManager (one registry, one stage): its scenes are scenes of that manager, and its four
// handlers are create, show "did", hide "will" and destroy.
//
// A hand-over name is a scene of this manager that only passes the visit on: entering it enters
// its target instead, with the same effect, time and parameters, so one transition lands there.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"

namespace engine {

class OlderSceneManager;

class OlderScene : public Scene {
public:
    virtual void createScene(SceneEvent& e) {}
    virtual void enterScene(SceneEvent& e) {}
    virtual void exitScene(SceneEvent& e) {}
    virtual void destroyScene(SceneEvent& e) {}

    void create(SceneEvent& e) final;
    void show(SceneEvent& e) final;
    void hide(SceneEvent& e) final;
    void destroy(SceneEvent& e) final;

private:
    friend class OlderSceneManager;
    void note(const char* handler);
    OlderSceneManager* manager_ = nullptr;
};

using OlderSceneFactory = std::function<std::unique_ptr<OlderScene>()>;

inline constexpr double kOlderSceneTime = 400;  // ms, the time every older caller asks for

class OlderSceneManager : public Service {
public:
    explicit OlderSceneManager(Runtime& rt) : rt_(rt) {}

    void registerScene(const std::string& name, OlderSceneFactory factory);
    // `name` passes every visit on to `target`, a scene of the one manager.
    void registerHandOver(const std::string& name, const std::string& target);
    bool isRegistered(const std::string& name) const;

    // Enters a scene; false (one log line) when it is unknown, showing, or a change runs.
    bool gotoScene(const std::string& name, SceneEffect effect = SceneEffect::None, double time = kOlderSceneTime,
                   ValueHolder params = {});
    // The current scene's name; none before this manager has shown a scene.
    std::optional<std::string> currentSceneName() const;
    // Purges every loaded scene but the current one, running their destroy handlers.
    void removeHidden();

    // One line per handler call, for tests: "createScene A", "enterScene A", ...
    std::vector<std::string> log;

private:
    friend class OlderScene;
    Runtime& rt_;
    std::vector<std::pair<std::string, std::string>> handOvers_;
    bool hasShown_ = false;
};

// The runtime's older scene manager, made at the first call.
OlderSceneManager& olderScenes(Runtime& rt);

}  // namespace engine
