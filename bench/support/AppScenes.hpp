#pragma once
// The whole app in the bench's process, headless at 540x960 with virtual audio, drawn by a
// renderer without multisampling, and walked through its scenes with real taps and the back
// key: the landing, the main menu, the candy catch, and back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bare/BareGl.hpp"
#include "engine/Driver.hpp"
#include "engine/Render.hpp"
#include "engine/Runtime.hpp"

namespace benchsupport {

constexpr int kWidth = 540, kHeight = 960;

class AppScenes {
public:
    AppScenes();
    ~AppScenes();
    AppScenes(const AppScenes&) = delete;
    AppScenes& operator=(const AppScenes&) = delete;

    bool drawing() const { return renderer_ != nullptr; }
    engine::Runtime& runtime() { return *rt_; }
    engine::Driver& driver() { return *driver_; }
    engine::Renderer& renderer() { return *renderer_; }

    // The changes between the scenes, by real taps and the back key.
    enum class Change { LandingToMenu, MenuToCandy, CandyToMenu };
    // Makes a change and waits until it is over and the incoming scene has settled.
    void go(Change change);
    // Makes a change frame by frame: everything up to the input that starts it (the finger
    // down, the pause dialog), then `frame(step)` for each frame from the one that handles that
    // input until the incoming scene is current and no change runs. `step` runs the frame; the
    // caller times it. Returns the frames.
    template <class Frame>
    int changeFrameByFrame(Change change, Frame frame);

    // The pictures the runtime holds now, with the bytes each takes on the GPU.
    struct HeldPicture {
        std::string file;
        int width, height, levels;
        double megabytes;
    };
    std::vector<HeldPicture> picturesHeld();

    // One frame drawn while recording its batches, as the bare loop replays them: positions in
    // pixels, the app's GL textures reused.
    bare::Frame recordFrame();

private:
    void settle(double ms);
    // Brings the change up to its last input; returns that input.
    std::function<void()> prepare(Change change);

    std::string data_;
    std::unique_ptr<engine::Runtime> rt_;
    std::unique_ptr<engine::Driver> driver_;
    engine::Renderer* renderer_ = nullptr;
};

template <class Frame>
int AppScenes::changeFrameByFrame(Change change, Frame frame) {
    const std::string from = rt_->scenes().currentName();
    std::function<void()> trigger = prepare(change);
    int frames = 0;
    while (frames < 600 && (frames == 0 || rt_->scenes().isChanging() || rt_->scenes().currentName() == from)) {
        frame([&] {
            if (trigger) trigger();
            trigger = nullptr;
            rt_->step();
        });
        ++frames;
    }
    return frames;
}

}  // namespace benchsupport
