/*
 * Moves between scenes by name: the five public functions differ only in the slide or fade they
 * hand to moveTo, which records the move and passes the parameters on to the older scene manager.
 * The record is kept per run and callers can only read it.
 */
#include "Classes/Util/Director.hpp"

#include "common/comp_run_state.hpp"
#include "engine/OlderScenes.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Util::Director {
namespace {

Fields& mutableFields() { return common::comp_run_state::ofThisRun<Fields>(); }

void moveTo(const std::string& scene, engine::SceneEffect effect, engine::ValueHolder params) {
    // Dereferenced unchecked: a move needs a current runtime.
    engine::Runtime& rt = *engine::Runtime::current();
    engine::OlderSceneManager& older = engine::olderScenes(rt);
    Fields& f = mutableFields();
    // Read before gotoScene, while the manager still names the scene being left; both fields are
    // set by the time the manager starts the move.
    f.previousScene = older.currentSceneName();
    rt.system().setImmersive(kImmersiveMode);
    f.currentScene = scene;
    older.gotoScene(scene, effect, engine::kOlderSceneTime, std::move(params));
}

}  // namespace

const Fields& fields() { return mutableFields(); }

void animateLeftTo(const std::string& scene, engine::ValueHolder params) {
    moveTo(scene, engine::SceneEffect::SlideLeft, std::move(params));
}
void animateRightTo(const std::string& scene, engine::ValueHolder params) {
    moveTo(scene, engine::SceneEffect::SlideRight, std::move(params));
}
void animateBottomTo(const std::string& scene, engine::ValueHolder params) {
    moveTo(scene, engine::SceneEffect::SlideDown, std::move(params));
}
void animateTopTo(const std::string& scene, engine::ValueHolder params) {
    moveTo(scene, engine::SceneEffect::SlideUp, std::move(params));
}
void animateFadeTo(const std::string& scene, engine::ValueHolder params) {
    moveTo(scene, engine::SceneEffect::CrossFade, std::move(params));
}

}  // namespace Classes::Util::Director
