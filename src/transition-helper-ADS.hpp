#pragma once
// The interstitial scene, on the way out of a game: a blue screen that waits 500 ms, asks for a
// full-screen advertisement, turns a spinner, and goes on to the scene named by `next_scene`
// (the main menu when absent) at the first system event after the ask, or after 2500 ms in all.
// With no advertisement ready on arrival it goes on at once.
#include <memory>
#include <string>

#include "engine/Events.hpp"
#include "engine/Image.hpp"
#include "engine/Scene.hpp"
#include "engine/Shapes.hpp"
#include "engine/System.hpp"
#include "engine/Value.hpp"

namespace transition_helper_ADS {

inline constexpr const char* kSceneName = "transition-helper-ADS";

class InterstitialScene : public engine::Scene {
public:
    ~InterstitialScene() override { stopListening(); }
    void create(engine::SceneEvent& e) override;
    void show(engine::SceneEvent& e) override;
    void hide(engine::SceneEvent& e) override;

    engine::Rect* blocker() const { return blocker_.get(); }
    engine::Image* spinner() const { return spinner_.get(); }
    const std::string& target() const { return target_; }
    bool listensForSystemEvents() const { return systemListener_ != 0; }

private:
    void chooseTarget(const engine::Value& params);
    void makeSpinner();
    void askForAdvertisement();
    void onSystemEvent();
    void stopListening();
    void goOn();

    std::shared_ptr<engine::Rect> blocker_;
    std::shared_ptr<engine::Image> spinner_;
    std::string target_;
    engine::Value params_;
    engine::System* system_ = nullptr;  // where the listener is registered
    engine::ListenerId systemListener_ = 0;
};

void registerScene(engine::SceneManager& scenes);

}  // namespace transition_helper_ADS
