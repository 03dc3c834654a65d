#pragma once
// The first screen of every run: a background, the unicorn and a large play button that pulses
// with a pop every 2000 ms until it is tapped, which slides to the main menu; the header on top.
#include <memory>

#include "engine/Display.hpp"
#include "engine/Scene.hpp"
#include "engine/Timer.hpp"

namespace Scenes::scene_landing {

inline constexpr const char* kSceneName = "Scenes.scene-landing";

class LandingScene : public engine::Scene {
public:
    void create(engine::SceneEvent& e) override;
    void show(engine::SceneEvent& e) override;
    void hide(engine::SceneEvent& e) override;

    engine::Group* hero() const { return hero_.get(); }
    engine::DisplayObject* playButton() const { return play_.get(); }

private:
    void buildHero();
    void placeHero(double headerTop);
    void pulse();
    std::shared_ptr<engine::Group> hero_;
    std::shared_ptr<engine::DisplayObject> play_;
    engine::TimerHandle popTimer_;
    double baseScale_ = 1;
};

void registerScene(engine::SceneManager& scenes);

}  // namespace Scenes::scene_landing
