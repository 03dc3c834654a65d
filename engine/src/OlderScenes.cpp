/*
 * Runs scenes written for createScene, enterScene, exitScene and destroyScene on the runtime's one
 * scene registry. OlderScene turns the registry's callbacks into those handlers and notes them in
 * the manager's log; registerScene wraps the factory so that a scene knows its manager before the
 * registry receives it. A hand-over name is resolved in gotoScene, or by a HandOverScene when a
 * visit goes straight to the registry.
 */
#include "engine/OlderScenes.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/Value.hpp"

namespace engine {

namespace {

// What a hand-over name is in the one registry: a scene that passes a visit made without the
// older manager (the `scene NAME` script line) on to its target, at once.
class HandOverScene : public Scene {
public:
    HandOverScene(Runtime& rt, std::string target) : rt_(rt), target_(std::move(target)) {}
    void show(SceneEvent& e) override {
        // show is told of more than one phase; acting on Did alone forwards the visit once.
        if (e.phase != ScenePhase::Did) return;
        SceneOptions o;
        o.params = e.params;
        rt_.scenes().gotoScene(target_, o);
    }

private:
    Runtime& rt_;
    std::string target_;
};

}  // namespace

void OlderScene::note(const char* handler) {
    if (manager_) manager_->log.push_back(std::string(handler) + " " + sceneName());
}

void OlderScene::create(SceneEvent& e) {
    note("createScene");
    createScene(e);
}

void OlderScene::show(SceneEvent& e) {
    // enterScene belongs to the end of the arrival, while exitScene in hide belongs to the start
    // of the departure, so each runs in one phase only.
    if (e.phase != ScenePhase::Did) return;
    if (manager_) manager_->hasShown_ = true;
    note("enterScene");
    enterScene(e);
}

void OlderScene::hide(SceneEvent& e) {
    if (e.phase != ScenePhase::Will) return;
    note("exitScene");
    exitScene(e);
}

void OlderScene::destroy(SceneEvent& e) {
    note("destroyScene");
    destroyScene(e);
}

void OlderSceneManager::registerScene(const std::string& name, OlderSceneFactory factory) {
    rt_.scenes().registerScene(name, [this, factory = std::move(factory)]() -> std::unique_ptr<Scene> {
        std::unique_ptr<OlderScene> s = factory();
        if (s) s->manager_ = this;
        return s;
    });
}

void OlderSceneManager::registerHandOver(const std::string& name, const std::string& target) {
    handOvers_.emplace_back(name, target);
    rt_.scenes().registerScene(name, [this, target] { return std::make_unique<HandOverScene>(rt_, target); });
}

bool OlderSceneManager::isRegistered(const std::string& name) const { return rt_.scenes().isRegistered(name); }

bool OlderSceneManager::gotoScene(const std::string& name, SceneEffect effect, double time, ValueHolder params) {
    auto handOver = std::find_if(handOvers_.begin(), handOvers_.end(), [&](const auto& h) { return h.first == name; });
    // Resolving the name here lets the requested effect and time apply to the real target;
    // HandOverScene passes on only the params.
    const std::string target = handOver == handOvers_.end() ? name : handOver->second;
    SceneOptions o;
    o.effect = effect;
    o.time = time;
    o.params = std::move(params);
    const bool entered = rt_.scenes().gotoScene(target, o);
    if (entered && handOver != handOvers_.end()) log.push_back("handOver " + name + " " + target);
    return entered;
}

std::optional<std::string> OlderSceneManager::currentSceneName() const {
    // hasShown_ is set when an OlderScene first finishes showing, so until then there is no
    // current scene here, even if the registry names one.
    if (!hasShown_ || rt_.scenes().currentName().empty()) return std::nullopt;
    return rt_.scenes().currentName();
}

void OlderSceneManager::removeHidden() { rt_.scenes().removeHidden(); }

OlderSceneManager& olderScenes(Runtime& rt) {
    if (auto* m = rt.service<OlderSceneManager>()) return *m;
    return rt.addService(FramePhase::Frame, std::make_unique<OlderSceneManager>(rt));
}

}  // namespace engine
