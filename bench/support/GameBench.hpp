#pragma once
// A game's benchmark run: the whole app in the bench's process, headless at 540x960 with a fixed
// seed and virtual audio (its log off), started with the given preferences and on to the main
// menu; a game scene entered at once, and frames stepped (and finished on the GPU when drawing).
// The other runs of bench/support build on it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Driver.hpp"
#include "engine/Runtime.hpp"
#include "engine/Value.hpp"

namespace Scenes::Games { class GameScene; }
namespace Classes::Games { class GameObject; }

namespace benchsupport {

class GameBench {
public:
    // `render` false: no renderer, for the update alone.
    GameBench(bool render, const engine::Value& prefs, std::uint64_t seed = 3);
    ~GameBench();
    GameBench(const GameBench&) = delete;
    GameBench& operator=(const GameBench&) = delete;

    bool rendering() const { return rendering_; }
    engine::Runtime& runtime() { return *rt_; }
    engine::Driver& driver() { return *driver_; }

    // Enters a scene with no transition and lets it show.
    void go(const std::string& scene);
    // The game scene showing, or null.
    Scenes::Games::GameScene* gameScene();
    // The game of the scene showing, live or older form; null elsewhere.
    Classes::Games::GameObject* gameObject();
    void frame();

private:
    std::unique_ptr<engine::Runtime> rt_;
    std::unique_ptr<engine::Driver> driver_;
    bool rendering_ = false;
};

}  // namespace benchsupport
